// The order a quiz is asked in: the file's, or a new one per attempt, with
// each question's answers shuffled too. An answer keeps its score wherever it
// goes, because the order only names which question and answer of the file
// stand at each place.
#pragma once

#include <QList>

#include <array>

class QRandomGenerator;

namespace quiz {

struct QuizOrder
{
    QList<qsizetype> questions;        // the file's question index at each place
    QList<std::array<int, 3>> answers; // per place: the file's answer index at each position
};

QuizOrder fileOrder(qsizetype questionCount);
QuizOrder shuffledOrder(qsizetype questionCount, QRandomGenerator &random);

} // namespace quiz
