// The text of a PDF file as a reader's program extracts it (poppler's
// pdftotext, from poppler-utils), to check what a saved page holds.
#pragma once

#include <QProcess>
#include <QString>

// The file's text, or "<pdftotext: …>" saying why there is none.
inline QString pdfText(const QString &path)
{
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!extract.waitForFinished(30000) || extract.exitStatus() != QProcess::NormalExit || extract.exitCode() != 0)
        return QStringLiteral("<pdftotext: %1 %2>")
            .arg(extract.errorString(), QString::fromLocal8Bit(extract.readAllStandardError()));
    return QString::fromUtf8(extract.readAllStandardOutput());
}
