// The work of the "Lazarus-та ашу" button, without a window: the student's
// copy of a topic's Lazarus project in the documents folder, and the command
// that opens it in the Lazarus IDE. The installed project is never written to.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

class ProjectCopy
{
public:
    // installedFolder: the project as installed with the textbook, e.g.
    // <textbook>/content/projects/1.2; documentsFolder: the student's
    // documents folder (QStandardPaths::DocumentsLocation).
    ProjectCopy(const QString &installedFolder, const QString &documentsFolder);

    // <documents>/Ондаскор/<the installed folder's name>, e.g. …/Ондаскор/1.2
    QString targetFolder() const;
    // The copy's .lpi file, or an empty text when the installed folder has none.
    QString projectFile() const;
    // An earlier copy is there: the caller asks the student before replacing it.
    bool exists() const;
    // Copies the project into the target folder, replacing an earlier copy,
    // with every file writable. The copy is made in a hidden sibling folder
    // and renamed into place, so a failure leaves the earlier copy (or none)
    // and no half copy. Returns an empty text, or what went wrong.
    QString copy() const;

private:
    QString m_installedFolder;
    QString m_documentsFolder;
    QString m_projectName; // the .lpi's file name
};

struct OpenCommand
{
    QString program;
    QStringList arguments;
};

// lazarus-ide with the project file, when lazarus-ide is found in the search
// paths (the system's PATH when none are given); nothing otherwise.
std::optional<OpenCommand> openCommand(const QString &projectFile, const QStringList &searchPaths = {});

// The installed project folder of a practice page (its path below content/,
// "2/2.1.htm"): <textbook>/content/projects/<topic number>, when the page is
// a topic's practice page and that folder holds a project; "" otherwise.
QString practiceProjectFolder(const QString &textbookFolder, const QString &page);

// What the student types to install Lazarus when it is missing.
QString installHint();

} // namespace shell
