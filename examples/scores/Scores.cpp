// The array algorithms written as plainly as the page writes them: one pass
// for the analysis, the bubble method for sorting, a linear search.
#include "examples/scores/Scores.h"

#include <QRandomGenerator>

#include <utility>

namespace scores {

// The generator is local, so a call neither depends on earlier fills nor changes what later ones
// give.
Scores fill(quint32 seed)
{
    QRandomGenerator generator(seed);
    Scores a{};
    // bounded leaves out its upper limit, so the + 1 is what lets maxScore itself be drawn.
    for (int &score : a)
        score = int(generator.bounded(maxScore + 1));
    return a;
}

int sum(const Scores &a)
{
    // An int is ample for drawn scores: at most 15 · 100 = 1500.
    int total = 0;
    for (int score : a)
        total += score;
    return total;
}

double average(const Scores &a)
{
    // The sum is converted before the division; in whole numbers 1000 / 15 would give 66 instead
    // of 66.67.
    return double(sum(a)) / N;
}

int passed(const Scores &a)
{
    int count = 0;
    for (int score : a) {
        if (score >= passScore)
            ++count;
    }
    return count;
}

Extreme highest(const Scores &a)
{
    // Starting from the first element, not from 0, keeps the result a score that is in the array.
    Extreme best{a[0], 1};
    for (int i = 1; i < N; ++i) {
        // The strict comparison keeps the first of equal scores: 70, 90, 90 gives position 2.
        // Positions are the index plus one.
        if (a[i] > best.value)
            best = {a[i], i + 1};
    }
    return best;
}

Extreme lowest(const Scores &a)
{
    Extreme least{a[0], 1};
    for (int i = 1; i < N; ++i) {
        if (a[i] < least.value)
            least = {a[i], i + 1};
    }
    return least;
}

void bubbleSort(Scores &a)
{
    // The algorithm is the lesson, so no std::sort here.
    for (int k = 1; k < N; ++k) {
        // After pass k the k largest scores stand in their final places at the end, so each pass
        // is one comparison shorter. The bound also keeps a[i + 1] inside the array: in pass 1 the
        // last i is 13.
        for (int i = 0; i < N - k; ++i) {
            if (a[i] > a[i + 1])
                std::swap(a[i], a[i + 1]);
        }
    }
}

Found search(const Scores &a, int score)
{
    // A first of 0 means nothing found yet, which cannot clash with a real place because those
    // start at 1.
    Found found;
    for (int i = 0; i < N; ++i) {
        if (a[i] == score) {
            ++found.count;
            if (found.first == 0)
                found.first = i + 1;
        }
    }
    return found;
}

QStringList listLines(const Scores &a)
{
    QStringList lines;
    lines.reserve(N);
    for (int i = 0; i < N; ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(a[i]);
    return lines;
}

QString analysisText(const Scores &a, const QLocale &locale)
{
    const Extreme most = highest(a);
    return QStringLiteral("Қосынды: %1\nОрташа: %2\nЕң үлкені: %3 (%4-оқушы)\nЕң кішісі: %5\nӨткендер: %6")
        .arg(sum(a))
        .arg(locale.toString(average(a), 'f', 1))
        .arg(most.value)
        .arg(most.position)
        .arg(lowest(a).value)
        .arg(passed(a));
}

QString searchText(Found found)
{
    if (found.count == 0)
        return QStringLiteral("Мұндай ұпай жоқ");
    return QStringLiteral("Орны: %1, саны: %2").arg(found.first).arg(found.count);
}

std::optional<int> parseScore(const QString &text)
{
    bool ok = false;
    // toInt also refuses empty text, "7.5" and numbers too large for an int. The range is not
    // checked: 200 is accepted and the search then counts 0.
    const int score = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return score;
}

} // namespace scores
