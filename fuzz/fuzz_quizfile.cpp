// Fuzzes the quiz file reader on arbitrary bytes: it must neither crash nor
// read out of bounds, its encoding check must agree with Qt's, its report must
// be consistent, and a quiz it accepts must come back the same after being
// written out again as UTF-8.
#include "fuzz/Check.h"

#include "quiz/QuizParser.h"

#include <QStringList>
#include <QUtf8StringView>

#include <cstddef>
#include <cstdint>

namespace {

// The quiz as a file: UTF-8 with a byte-order mark, one item per line.
QByteArray written(const quiz::Quiz &quiz, const QList<quiz::Question> &questions)
{
    QStringList lines {quiz.title};
    for (std::size_t i = 0; i < 4; ++i)
        lines << quiz.GradeText[i] << QString::number(quiz.GradeThreshold[i]);
    for (const quiz::Question &question : questions) {
        lines << question.text;
        for (const quiz::Answer &answer : question.answers)
            lines << answer.text << QString::number(answer.score);
    }
    return QByteArray("\xEF\xBB\xBF") + lines.join(u'\n').toUtf8() + '\n';
}

bool sameQuestions(const QList<quiz::Question> &a, const QList<quiz::Question> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].text != b[i].text)
            return false;
        for (std::size_t j = 0; j < 3; ++j) {
            if (a[i].answers[j].text != b[i].answers[j].text || a[i].answers[j].score != b[i].answers[j].score)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const quiz::ParseResult result = quiz::parseQuiz(bytes);

    // The fast UTF-8 check says what Qt's own check says.
    const bool validUtf8 = QUtf8StringView(bytes).isValidUtf8();
    const std::optional<common::TextEncoding> detected = common::detectEncoding(bytes);
    if (bytes.startsWith(common::kUtf8ByteOrderMark))
        FUZZ_CHECK(detected.has_value() == validUtf8, "byte-order mark and UTF-8 check disagree");
    else
        FUZZ_CHECK(detected == (validUtf8 ? common::TextEncoding::Utf8 : common::TextEncoding::Windows1251),
                   "UTF-8 check disagrees with Qt's");

    FUZZ_CHECK(result.problemCount >= result.problems.size(), "problems beyond their count");
    FUZZ_CHECK(result.problems.size() == std::min(result.problemCount, quiz::kMaxProblems),
               "problem list cut anywhere but at the limit");
    qsizetype previousLine = 1;
    for (const quiz::Problem &problem : result.problems) {
        FUZZ_CHECK(problem.line >= previousLine, "problems out of file order");
        FUZZ_CHECK(!problem.message.isEmpty(), "problem without a message");
        previousLine = problem.line;
    }

    // Every question the reader kept can be read back, even from a faulty
    // file.
    const QList<quiz::Question> questions = result.quiz.questions();
    FUZZ_CHECK(questions.size() == result.quiz.questionCount(), "question count");

    if (result.ok()) {
        const quiz::ParseResult again = quiz::parseQuiz(written(result.quiz, questions));
        FUZZ_CHECK(again.ok(), "written-out quiz does not read");
        FUZZ_CHECK(again.quiz.encoding == quiz::Encoding::Utf8, "written-out quiz not read as UTF-8");
        FUZZ_CHECK(again.quiz.title == result.quiz.title, "title changed");
        FUZZ_CHECK(again.quiz.GradeText == result.quiz.GradeText, "grade texts changed");
        FUZZ_CHECK(again.quiz.GradeThreshold == result.quiz.GradeThreshold, "thresholds changed");
        FUZZ_CHECK(sameQuestions(again.quiz.questions(), questions), "questions changed");
    }
    return 0;
}
