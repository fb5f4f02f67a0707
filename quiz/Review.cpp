// The review's rows, from the quiz and the attempt's records.
#include "quiz/Review.h"

namespace quiz {

// Joins each answer record with its question in the quiz, in the order asked. Record numbers count
// from 1 and indices from 0, hence the subtractions; a record whose question number lies outside
// the quiz gives no row.
QList<ReviewRow> reviewRows(const Quiz &quiz, const Attempt &attempt)
{
    QList<ReviewRow> rows;
    for (const AnswerRecord &record : attempt.answers) {
        if (record.question < 1 || record.question > quiz.questionCount())
            continue;
        const Question question = quiz.question(record.question - 1);
        ReviewRow row;
        row.question = question.text;
        row.chosen = record.answer > 0 ? question.answers[std::size_t(record.answer - 1)].text
                                       : QStringLiteral("нет ответа");
        // max_element returns the first of equals: scores 2, 5, 5 give the second answer.
        const auto best = std::max_element(question.answers.begin(), question.answers.end(),
                                           [](const Answer &a, const Answer &b) { return a.score < b.score; });
        row.best = best->text;
        row.score = record.score;
        rows.append(row);
    }
    return rows;
}

} // namespace quiz
