// Fuzzes the result-file reader the teacher's summary runs over a folder
// anyone may drop files into: it must neither crash nor read out of bounds,
// an accepted result's sums must hold, and a result it accepts must read back
// the same after being written out again.
#include "fuzz/Check.h"

#include "quiz/ResultFile.h"

#include <cstddef>
#include <cstdint>

namespace {
bool sameAttempt(const quiz::Attempt &a, const quiz::Attempt &b)
{
    if (a.answers.size() != b.answers.size())
        return false;
    for (qsizetype i = 0; i < a.answers.size(); ++i) {
        const quiz::AnswerRecord &x = a.answers[i];
        const quiz::AnswerRecord &y = b.answers[i];
        if (x.question != y.question || x.answer != y.answer || x.score != y.score || x.best != y.best)
            return false;
    }
    return a.name == b.name && a.group == b.group && a.computer == b.computer && a.started == b.started
           && a.finished == b.finished && a.quizTitle == b.quizTitle && a.quizHash == b.quizHash
           && a.timedOut == b.timedOut && a.total == b.total && a.maximum == b.maximum && a.grade == b.grade;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const quiz::ResultRead read = quiz::readResultFile(bytes);
    FUZZ_CHECK(read.attempt.has_value() != !read.problem.isEmpty(), "a refusal says why, an acceptance does not");
    if (!read.attempt)
        return 0;
    const quiz::Attempt &attempt = *read.attempt;
    qint64 total = 0;
    qint64 maximum = 0;
    for (const quiz::AnswerRecord &answer : attempt.answers) {
        FUZZ_CHECK(answer.answer >= 0 && answer.answer <= 3, "answer numbers lie in 0 to 3");
        FUZZ_CHECK(answer.score <= answer.best, "no answer scores above its question's best");
        total += answer.score;
        maximum += answer.best;
    }
    FUZZ_CHECK(total == attempt.total && maximum == attempt.maximum, "the sums hold");
    FUZZ_CHECK(attempt.started <= attempt.finished, "an attempt ends after it starts");

    const quiz::ResultRead again = quiz::readResultFile(quiz::resultFileText(attempt));
    FUZZ_CHECK(again.attempt.has_value(), "a result written out reads back");
    FUZZ_CHECK(sameAttempt(attempt, *again.attempt), "and reads back the same");
    return 0;
}
