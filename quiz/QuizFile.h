// The quiz file without any window: its line rules, the integer conversion of
// its numeric lines, the two encodings it may be written in, and the reader
// that checks the whole file before a single question is asked.
#pragma once

#include "common/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>

class QFile;

namespace quiz {

// Numeric lines: leading blanks, an optional sign, then decimal digits or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". Decimal values must fit
// in 32 bits; hexadecimal ones are a 32-bit pattern ("$FFFFFFFF" is -1).
// Anything else (a trailing blank, a tab, an empty line) gives no value.
std::optional<qint32> toInteger(QByteArrayView text);
std::optional<qint32> toInteger(QStringView text);

// The message for a line that is not an integer.
QString notAnIntegerMessage(const QString &text);

// Splits raw file bytes into lines. A line ends at LF (a CR before it is part
// of the line end); a CR elsewhere is dropped; a Ctrl-Z ends the line's text
// and the rest of that line is skipped. A Ctrl-Z at the start of the next line
// counts as the end of the file wherever atEnd() is asked.
class LineReader
{
public:
    // Where a line's text lies in the bytes; its CRs are still in it.
    struct Span
    {
        qsizetype start = 0;
        qsizetype length = 0;
    };

    // mayHoldCtrlZ false: the caller knows there is none, so none is sought.
    explicit LineReader(QByteArrayView bytes, bool mayHoldCtrlZ = true)
        : m_bytes(bytes), m_mayHoldCtrlZ(mayHoldCtrlZ)
    {
    }

    bool atEnd() const;
    // True when nothing but blank lines (blanks and tabs) is left before the
    // end of the file.
    bool onlyBlankLinesLeft();
    // The next line; past the last byte, an empty line.
    QByteArray readLine();
    Span readSpan();
    // The line of a span, CRs dropped; it shares the reader's bytes.
    static QByteArray lineAt(QByteArrayView bytes, Span span);
    bool pastLastByte() const { return m_pos >= m_bytes.size(); }
    // Where the next line begins in the bytes.
    qsizetype position() const { return m_pos; }
    // Number of the line readLine() returns next, from 1.
    qsizetype lineNumber() const { return m_line; }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    qsizetype m_line = 1;
    qsizetype m_knownNonBlank = -1; // start of a non-blank line found ahead
    bool m_mayHoldCtrlZ = true;
};

using Encoding = common::TextEncoding;

struct Answer
{
    QString text;
    qint32 score = 0;
};

struct Question
{
    QString text;
    std::array<Answer, 3> answers;
};

// Grades run from the best to the worst, as the author wrote them. Question
// texts are decoded only when asked for. They stay in the file's bytes, kept
// in memory; a file too large to keep stays open instead, and each question is
// read back from it when asked for (see kKeptFileSize).
class Quiz
{
public:
    QString title;
    std::array<QString, 4> GradeText;
    std::array<qint32, 4> GradeThreshold {};
    Encoding encoding = Encoding::Windows1251;

    qsizetype questionCount() const { return m_blockStarts.size(); }
    // Throws common::Error (fileAccessFailure) when the question must be read
    // back from the file and the file no longer holds what was checked.
    Question question(qsizetype index) const;
    QList<Question> questions() const;

private:
    friend class QuizParser;

    // The bytes of a question's block: its text, answers and scores.
    QByteArrayView blockBytes(qsizetype index, QByteArray &readBack) const;

    // Per question only where its block begins (and, read back from the file,
    // a hash to know its bytes again): a large quiz's memory grows by little
    // more than a dozen bytes a question.
    QByteArray m_bytes;            // the whole file, when it is kept
    std::shared_ptr<QFile> m_file; // otherwise the file, open for the run
    QList<qint64> m_blockStarts;
    QList<quint32> m_blockHashes;  // with m_file
    qint64 m_blocksEnd = 0;        // where the last block ends
    bool m_mayHoldCtrlZ = false;
};

// The grade a total earns: the first whose threshold it reaches, else the
// fourth (whose threshold therefore never matters).
qsizetype gradeFor(const Quiz &quiz, qint64 total);

// One fault of a quiz file; line 0 when it concerns the whole file.
struct Problem
{
    qsizetype line = 0;
    QString message;
};

struct ParseResult
{
    Quiz quiz;
    QList<Problem> problems; // the first kMaxProblems, in file order
    qsizetype problemCount = 0;
    bool ok() const { return problemCount == 0; }
};

inline constexpr qsizetype kMaxProblems = 100;
// Larger files are refused unread: no hand-written quiz comes near this.
inline constexpr qint64 kMaxFileSize = qint64(32) * 1024 * 1024;
// Files up to this size (about a thousand questions) are kept in memory whole,
// so that a running quiz never depends on its file again. Larger ones are read
// through a small buffer and left on disk: fresh memory for a copy costs more
// than reading the file (on a virtual machine, many times more).
inline constexpr qint64 kKeptFileSize = qint64(128) * 1024;

// Reads the whole quiz from the file's bytes and notes every fault. Blank lines
// at the very end are ignored; a file that ends inside the header or a question
// block is a fault at the first missing line.
ParseResult parseQuiz(QByteArray bytes);

// The message for a quiz file that cannot be opened or read.
QString fileAccessFailure(const QString &path);

struct LoadResult
{
    bool readable = false; // false: the file could not be opened or read
    ParseResult parsed;
};

LoadResult loadQuizFile(const QString &path);

} // namespace quiz
