// Shuffling by Fisher and Yates: every order equally likely.
#include "quiz/Shuffle.h"

#include <QRandomGenerator>

#include <numeric>

namespace quiz {

namespace {
// Builds lists of file indices and permutes them in place, the questions first and then each
// place's answers. Running from the end, item i trades places with one of 0 to i.
template<typename Sequence> void shuffle(Sequence &items, QRandomGenerator &random)
{
    // bounded excludes its limit, so i + 1 lets an item stay put: i = 2 draws 0, 1 or 2.
    for (qsizetype i = qsizetype(items.size()) - 1; i > 0; --i)
        std::swap(items[i], items[qsizetype(random.bounded(quint64(i + 1)))]);
}
} // namespace

QuizOrder fileOrder(qsizetype questionCount)
{
    QuizOrder order;
    order.questions.resize(questionCount);
    std::iota(order.questions.begin(), order.questions.end(), qsizetype(0));
    order.answers.fill({0, 1, 2}, questionCount);
    return order;
}

QuizOrder shuffledOrder(qsizetype questionCount, QRandomGenerator &random)
{
    QuizOrder order = fileOrder(questionCount);
    shuffle(order.questions, random);
    for (std::array<int, 3> &answers : order.answers)
        shuffle(answers, random);
    return order;
}

} // namespace quiz
