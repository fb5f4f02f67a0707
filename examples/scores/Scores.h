// The scores program's array work, free of widgets: fifteen scores filled
// from a seed, their sum, average, highest and lowest with their places, the
// count of passes, bubble sort and the search for one score, and the texts
// the window shows for them.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace scores {

// How many students there are (N on the page).
constexpr int N = 15;
// The scores run from 0 to 100; 50 and more is a pass.
constexpr int maxScore = 100;
constexpr int passScore = 50;

// A[1..N] on the page: element 0 here is the first student's score.
using Scores = std::array<int, N>;

// Every score drawn from 0..100 by a generator started from the seed: the
// same seed gives the same scores.
Scores fill(quint32 seed);

int sum(const Scores &a);
double average(const Scores &a);
// How many scored 50 or more.
int passed(const Scores &a);

// A score and the student's number (1..N) where it first occurs.
struct Extreme {
    int value = 0;
    int position = 0;

    friend bool operator==(const Extreme &, const Extreme &) = default;
};

Extreme highest(const Scores &a);
Extreme lowest(const Scores &a);

// Ascending order by the bubble method, as the page builds it.
void bubbleSort(Scores &a);

// Where a score first occurs (student's number 1..N, 0: nowhere) and how often.
struct Found {
    int first = 0;
    int count = 0;

    friend bool operator==(const Found &, const Found &) = default;
};

Found search(const Scores &a, int score);

// The list's lines "1. 67" … "15. 40".
QStringList listLines(const Scores &a);

// The analysis label: sum, average with one decimal in the locale's form,
// highest with its student, lowest, passes, one per line.
QString analysisText(const Scores &a, const QLocale &locale);

// The search label: "Орны: 10, саны: 1" or "Мұндай ұпай жоқ".
QString searchText(Found found);

// Reads the score to look for: a whole number, blanks around it allowed;
// nothing for any other text.
std::optional<int> parseScore(const QString &text);

} // namespace scores
