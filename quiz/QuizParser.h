// The quiz a file holds, and the parser that checks the whole file, naming
// every fault by its line, before a single question is asked.
#pragma once

#include "common/TextEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

namespace quiz {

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

// Grades run from the best to the worst, as the author wrote them. The quiz
// keeps the file's checked bytes and where each question begins in them; a
// question is decoded when asked for, so a large quiz costs little more
// memory than its file, and reading a question can never fail.
class Quiz
{
public:
    QString title;
    std::array<QString, 4> GradeText;
    std::array<qint32, 4> GradeThreshold {};
    Encoding encoding = Encoding::Utf8;

    qsizetype questionCount() const { return m_blockStarts.size(); }
    Question question(qsizetype index) const;
    QList<Question> questions() const;
    // SHA-256 of the file's bytes, hexadecimal: which quiz a result is of.
    QByteArray fileHash() const;

private:
    friend class QuizParser;

    QByteArray m_bytes;
    QList<qsizetype> m_blockStarts; // where each question's lines begin
    qsizetype m_blocksEnd = 0;      // where the last question's lines end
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

// Reads the whole quiz from the file's bytes and notes every fault. Blank lines
// at the very end are ignored; a file that ends inside the header or a question
// block is a fault at the first missing line. A file whose UTF-8 byte-order
// mark is belied by its bytes is a fault at each line that holds them.
ParseResult parseQuiz(QByteArray bytes);

} // namespace quiz
