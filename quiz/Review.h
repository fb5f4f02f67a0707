// What the review after the result shows for each question asked: the
// question, the student's answer, the answer that scores most and the score got.
#pragma once

#include "quiz/QuizParser.h"
#include "quiz/ResultFile.h"

#include <QList>
#include <QString>

namespace quiz {

struct ReviewRow
{
    QString question;
    QString chosen; // "нет ответа" when none was chosen
    QString best;   // the first answer in the file with the best score
    qint32 score = 0;
};

QList<ReviewRow> reviewRows(const Quiz &quiz, const Attempt &attempt);

} // namespace quiz
