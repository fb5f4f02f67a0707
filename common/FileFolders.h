// Where the file dialogs of the programs start. An installed textbook's own
// folder is read-only and is no place for a student's files: the dialogs
// start in the student's documents folder, or where that program's dialog
// was last used, never inside the textbook folder.
#pragma once

#include <QString>

namespace common {

// The textbook folder the program lies in: the nearest folder above the
// program that holds "content" and the quiz runner "Test.exe", as the
// textbook folder does; else the program's own folder.
QString textbookFolder();

// True when the path is the folder or lies inside it.
bool isInside(const QString &path, const QString &folder);

// The student's documents folder, made when it is missing; the home folder
// when it cannot be made.
QString documentsFolder();

// One program's dialog folder, remembered between runs in that program's
// settings.
class DialogFolder
{
public:
    // program: the settings' name ("editor", "mediaplayer"); textbook: the
    // folder to keep out of.
    explicit DialogFolder(QString program, QString textbook = textbookFolder());

    // The folder a dialog starts in: the last one used while it still
    // exists and lies outside the textbook folder, else the documents folder.
    QString start() const;
    // Keeps the folder of the file the student chose.
    void remember(const QString &chosenFile) const;

private:
    QString m_program;
    QString m_textbook;
};

} // namespace common
