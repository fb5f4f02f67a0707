/*
 * Makes a writable copy of an installed project in the documents folder and finds the command and
 * the textbook page's folder that go with it. The constructor picks the project file's name once;
 * projectFile() and copy() depend on it. copy() fills a temporary folder beside the target and
 * swaps it in by renaming, so a copy that fails halfway leaves the earlier one in place. Problems
 * come back as text for the reader, and an empty string means success.
 */
#include "shell/ProjectCopy.h"

#include "shell/Catalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace shell {

namespace {
constexpr QFileDevice::Permissions writableFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadUser | QFileDevice::WriteUser
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// A folder needs the execute bits to be entered; without the owner's, no file could be created
// inside it.
constexpr QFileDevice::Permissions writableFolder = writableFile | QFileDevice::ExeOwner | QFileDevice::ExeUser
                                                    | QFileDevice::ExeGroup | QFileDevice::ExeOther;

// Copies the folder's files and subfolders (hidden ones left out, as the
// textbook installs none) into an existing empty folder; the copies are
// writable whatever the installed files are.
QString copyTree(const QString &from, const QString &to)
{
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // Keeps the layout below the source: with from "/a/1.2", the entry "/a/1.2/lib/x.pas"
        // lands in to + "/lib/x.pas".
        const QString target = to + u'/' + source.relativeFilePath(entry.filePath());
        if (entry.isDir() && !entry.isSymLink()) {
            if (!QDir().mkpath(target) || !QFile::setPermissions(target, writableFolder))
                return QStringLiteral("Буманы жасау мүмкін емес: %1").arg(QDir::toNativeSeparators(target));
            continue;
        }
        QFile file(entry.filePath());
        if (!file.copy(target))
            return QStringLiteral("Файлды көшіру мүмкін емес: %1 (%2)")
                .arg(QDir::toNativeSeparators(entry.filePath()), file.errorString());
        // QFile::copy() carries the source's permissions along, so a read-only installed file
        // would otherwise give a read-only copy.
        if (!QFile::setPermissions(target, writableFile))
            return QStringLiteral("Файлды жазуға ашу мүмкін емес: %1").arg(QDir::toNativeSeparators(target));
    }
    return {};
}
} // namespace

ProjectCopy::ProjectCopy(const QString &installedFolder, const QString &documentsFolder)
    : m_installedFolder(QDir::cleanPath(installedFolder)), m_documentsFolder(QDir::cleanPath(documentsFolder))
{
    // entryList() sorts by name, so the first of several project files is taken. With none the
    // name stays empty, which makes projectFile() return an empty string and copy() refuse.
    const QStringList projects = QDir(m_installedFolder).entryList({QStringLiteral("*.lpi")}, QDir::Files);
    if (!projects.isEmpty())
        m_projectName = projects.first();
}

QString ProjectCopy::targetFolder() const
{
    // The last part of the installed path names the copy: ".../projects/1.2" gives "Ондаскор/1.2".
    // This relies on cleanPath() in the constructor, since fileName() is empty for a path ending
    // in "/".
    return m_documentsFolder + QStringLiteral("/Ондаскор/") + QFileInfo(m_installedFolder).fileName();
}

QString ProjectCopy::projectFile() const
{
    return m_projectName.isEmpty() ? QString() : targetFolder() + u'/' + m_projectName;
}

bool ProjectCopy::exists() const
{
    return QFileInfo::exists(targetFolder());
}

QString ProjectCopy::copy() const
{
    if (m_projectName.isEmpty())
        return QStringLiteral("Жоба табылмады: %1").arg(QDir::toNativeSeparators(m_installedFolder));
    const QString target = targetFolder();
    const QString parent = QFileInfo(target).path();
    if (!QDir().mkpath(parent))
        return QStringLiteral("Буманы жасау мүмкін емес: %1").arg(QDir::toNativeSeparators(parent));

    // A sibling of the target, so that the rename below stays on one disk.
    QTemporaryDir fresh(parent + QStringLiteral("/.copy-XXXXXX"));
    if (!fresh.isValid())
        return QStringLiteral("Бумаға жазу мүмкін емес: %1").arg(QDir::toNativeSeparators(parent));
    // Returning here leaves the target untouched, and the destructor of fresh removes the
    // half-filled folder.
    if (const QString problem = copyTree(m_installedFolder, fresh.path()); !problem.isEmpty())
        return problem;
    // QTemporaryDir makes its folder accessible to the owner alone; as this one becomes the
    // target, it gets the same permissions as its subfolders.
    QFile::setPermissions(fresh.path(), writableFolder);

    // The earlier copy steps aside first and comes back if the new one
    // cannot take its place.
    QString earlier;
    if (QFileInfo::exists(target)) {
        QTemporaryDir aside(parent + QStringLiteral("/.earlier-XXXXXX"));
        // The temporary folder only reserves a unique name: it is removed again because rename()
        // needs a destination that does not exist.
        if (!aside.isValid() || !QDir().rmdir(aside.path()) || !QDir().rename(target, aside.path()))
            return QStringLiteral("Бұрынғы көшірмені ауыстыру мүмкін емес: %1").arg(QDir::toNativeSeparators(target));
        // Otherwise the destructor at the end of this block would delete the earlier copy that was
        // just moved there.
        aside.setAutoRemove(false);
        earlier = aside.path();
    }
    if (!QDir().rename(fresh.path(), target)) {
        if (!earlier.isEmpty())
            QDir().rename(earlier, target);
        return QStringLiteral("Бумаға жазу мүмкін емес: %1").arg(QDir::toNativeSeparators(target));
    }
    fresh.setAutoRemove(false);
    // Deleted only once the new copy is in place. Nothing is merged, so changes made in the
    // earlier copy go with it.
    if (!earlier.isEmpty())
        QDir(earlier).removeRecursively();
    return {};
}

std::optional<OpenCommand> openCommand(const QString &projectFile, const QStringList &searchPaths)
{
    // With searchPaths empty, findExecutable() looks through PATH.
    const QString ide = QStandardPaths::findExecutable(QStringLiteral("lazarus-ide"), searchPaths);
    if (ide.isEmpty())
        return std::nullopt;
    return OpenCommand{ide, {QDir::toNativeSeparators(projectFile)}};
}

QString practiceProjectFolder(const QString &textbookFolder, const QString &page)
{
    if (page.isEmpty())
        return {};
    // The topic's number leads its title in the tree ("1.2. Delphi-дің …", "2.2 Delphi …").
    static const QRegularExpression number(QStringLiteral("^(\\d+\\.\\d+)"));
    for (const Topic &topic : topics()) {
        // The first topic whose practice page matches decides the result, even if it turns out to
        // have no project.
        if (entry(topic.number, Action::Practice) != QStringLiteral("content/") + page)
            continue;
        const QRegularExpressionMatch match = number.match(QString::fromUtf8(topic.title));
        if (!match.hasMatch())
            return {};
        const QString folder = QDir(textbookFolder)
                                   .absoluteFilePath(QStringLiteral("content/projects/") + match.captured(1));
        // Demands a project file just as the ProjectCopy constructor does, so a folder returned
        // from here had one to copy.
        const bool hasProject = !QDir(folder).entryList({QStringLiteral("*.lpi")}, QDir::Files).isEmpty();
        return hasProject ? folder : QString();
    }
    return {};
}

QString installHint()
{
    return QStringLiteral("sudo apt install lazarus");
}

} // namespace shell
