// Reading and saving the editors' files. Every refusal names the file and the
// reason in Kazakh, since the student has to decide what to do next.
#include "common/TextFiles.h"

#include "common/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace common {

namespace {
QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString normaliseLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Why a file cannot be saved there, found before writing where the folder
// or the name tells it; empty when nothing stands in the way.
QString obstacle(const QFileInfo &target)
{
    if (target.isDir())
        return QStringLiteral("бұл атпен бума бар");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("«%1» бумасы жоқ").arg(shownName(folder.filePath()));
    if (target.exists() && !target.isWritable())
        return QStringLiteral("файл тек оқуға арналған");
    if (!folder.isWritable())
        return QStringLiteral("«%1» бумасына жазуға рұқсат жоқ").arg(shownName(folder.filePath()));
    return {};
}
} // namespace

ReadResult readTextFile(const QString &path)
{
    const QFileInfo info(path);
    const auto refused = [&path](const QString &why) {
        return ReadResult{{}, QStringLiteral("«%1» файлын ашу мүмкін болмады: %2.").arg(shownName(path), why)};
    };
    if (!info.exists())
        return refused(QStringLiteral("мұндай файл жоқ"));
    if (info.isDir())
        return refused(QStringLiteral("бұл — бума"));
    if (info.size() > maxTextFileSize)
        return refused(QStringLiteral("файл тым үлкен (16 МБ-тан асады)"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("оқуға рұқсат жоқ немесе файл оқылмайды (%1)").arg(file.errorString()));
    // A device or a file that grows while it is read stops at the limit.
    const QByteArray bytes = file.read(maxTextFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(QStringLiteral("файлды оқу кезінде қате шықты (%1)").arg(file.errorString()));
    if (bytes.size() > maxTextFileSize)
        return refused(QStringLiteral("файл тым үлкен (16 МБ-тан асады)"));

    const std::optional<common::TextEncoding> encoding = common::detectEncoding(bytes);
    // No text file holds a zero byte; pictures, programs and archives do.
    if (!encoding || bytes.contains('\0'))
        return refused(QStringLiteral("бұл мәтіндік файл емес"));
    return {normaliseLineEnds(common::decodeText(bytes, *encoding)), {}};
}

QString saveTextFile(const QString &path, const QString &text)
{
    const auto failed = [&path](const QString &why) {
        QString message = QStringLiteral("«%1» файлын сақтау мүмкін болмады: %2.").arg(shownName(path), why);
        if (QFileInfo(path).isFile())
            message += QStringLiteral("\nЕскі файл өзгерген жоқ.");
        return message;
    };
    const QFileInfo target(path);
    if (const QString why = obstacle(target); !why.isEmpty())
        return failed(why);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return failed(QStringLiteral("файл ашылмады (%1)").arg(file.errorString()));
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(QStringLiteral("дискіде орын жоқ немесе жазу кезінде қате шықты (%1)").arg(reason));
    }
    if (!file.commit())
        return failed(QStringLiteral("дискіде орын жоқ немесе жазу кезінде қате шықты (%1)").arg(file.errorString()));
    return {};
}

QStringList memoLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

int lineCount(QStringView text)
{
    if (text.isEmpty())
        return 0;
    return int(text.count(u'\n')) + (text.endsWith(u'\n') ? 0 : 1);
}

} // namespace common
