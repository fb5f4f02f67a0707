// The student's text on disk, shared by both text editors: reading a text file
// in either of the textbook's encodings with a clear refusal for what is no
// text, atomic saving as UTF-8, and the memo's line rule.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace common {

// Larger files are refused: far beyond any text a student writes, and a memo
// holding them would no longer answer.
inline constexpr qint64 maxTextFileSize = 16 * 1024 * 1024;

// The text of a file, or the message that says why it could not be read.
struct ReadResult
{
    QString text;
    QString error; // empty when the text was read

    bool ok() const { return error.isEmpty(); }
};

// Reads a UTF-8 or Windows-1251 text file; line ends become "\n". A missing,
// unreadable or binary file, a folder, or one over maxTextFileSize comes back
// with its message and no text.
ReadResult readTextFile(const QString &path);

// Writes the text as UTF-8 in one step: the file is replaced only once every
// byte is on disk, so a failed save leaves the old file as it was. Returns
// the message that says why the save failed, or nothing on success.
QString saveTextFile(const QString &path, const QString &text);

// The memo's lines (Memo1.Lines): the text cut at "\n"; a final line break
// starts no line of its own, and an empty text has none.
QStringList memoLines(const QString &text);
int lineCount(QStringView text);

} // namespace common
