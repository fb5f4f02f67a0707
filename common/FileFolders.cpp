// The folder rules of the file dialogs and the one settings key they keep.
#include "common/FileFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace common {

namespace {
const QString lastFolderKey = QStringLiteral("dialogs/lastFolder");

QSettings programSettings(const QString &program)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ondaskor"), program);
}

// The path with its links resolved where it exists, so that a folder
// reached through a link still counts as inside.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}
} // namespace

QString textbookFolder()
{
    const QString program = QCoreApplication::applicationDirPath();
    for (QDir folder(program);; ) {
        if (QFileInfo(folder.filePath(QStringLiteral("content"))).isDir()
            && QFileInfo(folder.filePath(QStringLiteral("Test.exe"))).isFile())
            return folder.absolutePath();
        if (!folder.cdUp())
            return program;
    }
}

bool isInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString inner = resolved(path);
    const QString outer = resolved(folder);
    return inner == outer || inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir().mkpath(documents) && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

DialogFolder::DialogFolder(QString program, QString textbook)
    : m_program(std::move(program)), m_textbook(std::move(textbook))
{
}

QString DialogFolder::start() const
{
    const QString last = programSettings(m_program).value(lastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir() && !isInside(last, m_textbook))
        return last;
    const QString documents = documentsFolder();
    // A documents folder inside the textbook folder would be offered for saving too.
    return isInside(documents, m_textbook) ? QDir::homePath() : documents;
}

void DialogFolder::remember(const QString &chosenFile) const
{
    if (chosenFile.isEmpty())
        return;
    QSettings settings = programSettings(m_program);
    settings.setValue(lastFolderKey, QFileInfo(chosenFile).absolutePath());
}

} // namespace common
