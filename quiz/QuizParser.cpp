// The quiz parser: the header, then question blocks until the end of the
// quiz, in the order the runner asks for them, noting every fault instead of
// stopping at the first.
#include "quiz/QuizParser.h"

#include "quiz/QuizText.h"

#include <QCryptographicHash>
#include <QUtf8StringView>

#include <utility>

namespace quiz {

namespace {

// Long garbage lines (a binary file) are cut in messages.
QString quoted(const QString &text)
{
    constexpr qsizetype kShown = 60;
    if (text.size() <= kShown)
        return text;
    return text.left(kShown) + u'…';
}

// The index is readHeader()'s item counter: 0 is the title, odd numbers are grade texts, even ones
// thresholds, so 3 names the text of grade 2. The list must keep the order of reading.
const QString &headerItem(int index)
{
    static const std::array<QString, 9> items = {
        QStringLiteral("название теста"),
        QStringLiteral("текст оценки 1"), QStringLiteral("порог оценки 1"),
        QStringLiteral("текст оценки 2"), QStringLiteral("порог оценки 2"),
        QStringLiteral("текст оценки 3"), QStringLiteral("порог оценки 3"),
        QStringLiteral("текст оценки 4"), QStringLiteral("порог оценки 4"),
    };
    return items[std::size_t(index)];
}

// Indexed by readBlock()'s item counter in the same way: 4 is the score of answer 2.
const QString &blockItem(int index)
{
    static const std::array<QString, 7> items = {
        QStringLiteral("текст вопроса"),
        QStringLiteral("ответ 1"), QStringLiteral("балл за ответ 1"),
        QStringLiteral("ответ 2"), QStringLiteral("балл за ответ 2"),
        QStringLiteral("ответ 3"), QStringLiteral("балл за ответ 3"),
    };
    return items[std::size_t(index)];
}

} // namespace

class QuizParser
{
public:
    explicit QuizParser(QByteArray bytes)
    {
        // The bytes reach their final owner before the reader is made: the reader looks straight
        // into this array, and block offsets count from its start.
        m_result.quiz.m_bytes = std::move(bytes);
    }

    ParseResult run()
    {
        Quiz &quiz = m_result.quiz;
        const QByteArrayView bytes(quiz.m_bytes);
        const std::optional<Encoding> encoding = common::detectEncoding(bytes);
        if (!encoding) {
            refuseFalseByteOrderMark(bytes);
            return std::move(m_result);
        }
        quiz.encoding = *encoding;
        if (bytes.startsWith(common::kUtf8ByteOrderMark))
            m_textStart = common::kUtf8ByteOrderMark.size();
        // The reader counts from after the mark, so its position 0 is byte 3 of a file that has
        // one. Offsets kept in the quiz add m_textStart to make up for that.
        m_reader.emplace(bytes.sliced(m_textStart));

        if (m_reader->onlyBlanksLeft()) {
            problem(1, QStringLiteral("файл пуст: в нём нет ни названия теста, ни оценок"));
        } else if (readHeader()) {
            // Only blank lines at the end are passed over. A blank line with more text after it is
            // read as a question's text, and the lines below it fill the rest of that block.
            while (!m_reader->atEnd() && !m_reader->onlyBlankLinesLeft()) {
                if (!readBlock())
                    break;
            }
        }
        return std::move(m_result);
    }

private:
    // The mark declares UTF-8: the author meant it, so the letters would come
    // out wrong in any reading. Every line with bytes that are not UTF-8.
    void refuseFalseByteOrderMark(QByteArrayView bytes)
    {
        qsizetype line = 1;
        // No UTF-8 character contains an LF byte inside it, so cutting at LF never splits a valid
        // one. After the last line, start becomes size + 1 and the loop ends; "a\n" takes two
        // passes, the second over an empty line.
        for (qsizetype start = 0; start <= bytes.size(); ++line) {
            qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                end = bytes.size();
            if (!QUtf8StringView(bytes.sliced(start, end - start)).isValidUtf8())
                problem(line, QStringLiteral("строка не в кодировке UTF-8, хотя метка в начале файла "
                                             "объявляет UTF-8"));
            start = end + 1;
        }
    }

    bool readHeader()
    {
        Quiz &quiz = m_result.quiz;
        int item = 0;
        auto missing = [&] {
            problem(m_reader->lineNumber(),
                    QStringLiteral("файл кончается внутри заголовка теста: нет строки «%1»").arg(headerItem(item)));
            return false;
        };
        if (!text(&quiz.title))
            return missing();
        for (std::size_t i = 0; i < 4; ++i) {
            ++item;
            if (!text(&quiz.GradeText[i]))
                return missing();
            ++item;
            if (!number(&quiz.GradeThreshold[i]))
                return missing();
        }
        return true;
    }

    // The block is only checked here; Quiz::question() reads its lines again
    // when the question is shown.
    bool readBlock()
    {
        Quiz &quiz = m_result.quiz;
        const qsizetype start = m_reader->lineNumber();
        const qsizetype position = m_textStart + m_reader->position();
        int item = 0;
        auto missing = [&] {
            problem(m_reader->lineNumber(),
                    QStringLiteral("файл кончается внутри вопроса %1 (он начат в строке %2): нет строки «%3»")
                        .arg(quiz.m_blockStarts.size() + 1)
                        .arg(start)
                        .arg(blockItem(item)));
            return false;
        };
        if (!text())
            return missing();
        for (std::size_t answer = 0; answer < 3; ++answer) {
            ++item;
            if (!text())
                return missing();
            ++item;
            if (!number())
                return missing();
        }
        // Recorded only after all seven lines were read, so a block cut short is never counted as
        // a question. A block with a bad score is still recorded; the noted problem is what makes
        // ok() false.
        quiz.m_blockStarts.append(position);
        quiz.m_blocksEnd = m_textStart + m_reader->position();
        return true;
    }

    // Both return false when the lines have already ended.
    bool text(QString *into = nullptr)
    {
        // Blank lines at the end count as missing, while one with content after it is a valid
        // empty text. A Ctrl-Z counts as content here, so inside a block it gives an empty line
        // and does not end the quiz.
        if (m_reader->onlyBlanksLeft())
            return false;
        const QByteArray line = m_reader->readLine();
        if (into)
            *into = common::decodeText(line, m_result.quiz.encoding);
        return true;
    }

    bool number(qint32 *into = nullptr)
    {
        if (m_reader->onlyBlanksLeft())
            return false;
        // Taken before readLine(), which moves the number on to the next line.
        const qsizetype lineNumber = m_reader->lineNumber();
        const QByteArray line = m_reader->readLine();
        if (const auto value = toInteger(line)) {
            if (into)
                *into = *value;
        } else if (m_result.problems.size() < kMaxProblems) {
            // Enough bytes for more than the characters the message shows.
            const QString shown = common::decodeText(QByteArrayView(line).first(std::min(line.size(), kQuotedBytes)),
                                                     m_result.quiz.encoding);
            problem(lineNumber, notAnIntegerMessage(quoted(shown)));
        } else {
            // The list is full, so the line is only counted and its message is not built.
            problem(lineNumber, {});
        }
        // A bad number is still a line read: returning true lets the parser go on and find later
        // faults.
        return true;
    }

    void problem(qsizetype line, QString message)
    {
        // The count grows past the list's limit: 150 faults leave 100 messages and a count of 150.
        if (m_result.problems.size() < kMaxProblems)
            m_result.problems.append({line, std::move(message)});
        ++m_result.problemCount;
    }

    static constexpr qsizetype kQuotedBytes = 1024;

    ParseResult m_result;
    qsizetype m_textStart = 0; // after a byte-order mark
    std::optional<LineReader> m_reader;
};

ParseResult parseQuiz(QByteArray bytes)
{
    return QuizParser(std::move(bytes)).run();
}

qsizetype gradeFor(const Quiz &quiz, qint64 total)
{
    // With thresholds 10, 7 and 4, a total of 8 gives index 1 and a total of 3 falls through to
    // index 3. The thresholds are not sorted or checked for order; the first one reached wins.
    for (qsizetype i = 0; i < 3; ++i) {
        if (quiz.GradeThreshold[std::size_t(i)] <= total)
            return i;
    }
    return 3;
}

Question Quiz::question(qsizetype index) const
{
    // The index must lie between 0 and questionCount() - 1. A block ends where the next begins,
    // and the last one at m_blocksEnd, which leaves out blank lines at the end of the file.
    const qsizetype start = m_blockStarts.at(index);
    const qsizetype end = index + 1 < m_blockStarts.size() ? m_blockStarts.at(index + 1) : m_blocksEnd;
    LineReader reader(QByteArrayView(m_bytes).sliced(start, end - start));
    Question question;
    question.text = common::decodeText(reader.readLine(), encoding);
    for (Answer &answer : question.answers) {
        answer.text = common::decodeText(reader.readLine(), encoding);
        // The very bytes whose scores were all found sound when the file was read.
        answer.score = toInteger(reader.readLine()).value_or(0);
    }
    return question;
}

QByteArray Quiz::fileHash() const
{
    // Covers the bytes as read, with any byte-order mark and trailing blank lines, so a change in
    // those alone gives another hash.
    return QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha256).toHex();
}

QList<Question> Quiz::questions() const
{
    QList<Question> all;
    all.reserve(questionCount());
    for (qsizetype i = 0; i < questionCount(); ++i)
        all.append(question(i));
    return all;
}

} // namespace quiz
