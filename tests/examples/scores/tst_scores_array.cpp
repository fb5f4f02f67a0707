// The array algorithms of the scores example over arrays chosen for their
// edges: all scores equal, the extreme first or last, ties, nothing found.
#include "examples/scores/Scores.h"

#include <QTest>

#include <algorithm>

using namespace scores;

// Checks the score functions on hand-made arrays of fifteen scores. The arrays below feed the rows
// of the data slots, and QTest runs a test slot once per row of the slot that has the same name
// with _data added. Places count from 1, so a first place of 0 means that nothing was found.
// Literal numbers are expected from the analysis and the search, while std::sort supplies the
// expected order for the sorting test. The metatype declaration lets a whole array be a column
// value.
Q_DECLARE_METATYPE(scores::Scores)

class TestScoresArray : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillFromSeed();
    void analysis_data();
    void analysis();
    void sort_data();
    void sort();
    void search_data();
    void search();
    void texts();
    void parseScore_data();
    void parseScore();
};

namespace {
// The last score, 50, lies exactly on the pass mark and is one of the 10 passes expected below.
const Scores figure{67, 12, 95, 48, 73, 30, 88, 54, 41, 76, 59, 23, 100, 65, 50};
const Scores allEqual{70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70};
const Scores zeros{};
// 49 fails and 56 passes, which leaves 7 passes; together with the 50 in figure this fixes the
// mark at exactly 50.
const Scores ascending{0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91, 100};
const Scores descending{100, 91, 84, 77, 70, 63, 56, 49, 42, 35, 28, 21, 14, 7, 0};
// 99 stands at places 2, 4 and 9, and 3 at places 3, 5 and 10, so code that kept the last extreme
// would report 9 and 10 instead of 2 and 3.
const Scores ties{5, 99, 3, 99, 3, 40, 40, 40, 99, 3, 60, 60, 60, 60, 60};
} // namespace

void TestScoresArray::fillFromSeed()
{
    const Scores first = fill(2026);
    QCOMPARE(fill(2026), first);
    QVERIFY(fill(2027) != first);
    // Over many seeds every score stays in 0..100 and both ends occur.
    bool sawZero = false;
    bool sawHundred = false;
    // 500 seeds of 15 scores give 7500 draws, and because the seeds are fixed the outcome does not
    // vary between runs.
    for (quint32 seed = 0; seed < 500; ++seed) {
        for (int score : fill(seed)) {
            QVERIFY(score >= 0 && score <= maxScore);
            sawZero = sawZero || score == 0;
            sawHundred = sawHundred || score == maxScore;
        }
    }
    QVERIFY(sawZero);
    QVERIFY(sawHundred);
}

void TestScoresArray::analysis_data()
{
    QTest::addColumn<Scores>("a");
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("mean");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("maxPosition");
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("minPosition");
    QTest::addColumn<int>("passes");

    QTest::newRow("the page's figure") << figure << 881 << 881.0 / 15 << 100 << 13 << 12 << 2 << 10;
    QTest::newRow("all equal: the first student holds both") << allEqual << 1050 << 70.0 << 70 << 1 << 70 << 1 << 15;
    QTest::newRow("before filling: zeros") << zeros << 0 << 0.0 << 0 << 1 << 0 << 1 << 0;
    QTest::newRow("ascending: highest last") << ascending << 737 << 737.0 / 15 << 100 << 15 << 0 << 1 << 7;
    QTest::newRow("descending: lowest last") << descending << 737 << 737.0 / 15 << 100 << 1 << 0 << 15 << 7;
    QTest::newRow("ties: first occurrence") << ties << 731 << 731.0 / 15 << 99 << 2 << 3 << 3 << 8;
}

void TestScoresArray::analysis()
{
    QFETCH(Scores, a);
    QFETCH(int, total);
    QFETCH(double, mean);
    QFETCH(int, maxValue);
    QFETCH(int, maxPosition);
    QFETCH(int, minValue);
    QFETCH(int, minPosition);
    QFETCH(int, passes);
    QCOMPARE(sum(a), total);
    // QCOMPARE allows doubles a small relative difference, so the mean need not match to the last
    // bit.
    QCOMPARE(average(a), mean);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(highest(a), (Extreme{maxValue, maxPosition}));
    QCOMPARE(lowest(a), (Extreme{minValue, minPosition}));
    QCOMPARE(passed(a), passes);
}

void TestScoresArray::sort_data()
{
    QTest::addColumn<Scores>("a");
    QTest::newRow("the page's figure") << figure;
    QTest::newRow("all equal") << allEqual;
    QTest::newRow("already sorted") << ascending;
    QTest::newRow("reversed") << descending;
    QTest::newRow("ties") << ties;
    QTest::newRow("random") << fill(7);
}

void TestScoresArray::sort()
{
    QFETCH(Scores, a);
    Scores expected = a;
    std::sort(expected.begin(), expected.end());
    // bubbleSort works in place, so it gets a copy, and the unsorted array stays available for the
    // sum and the highest score.
    Scores sorted = a;
    bubbleSort(sorted);
    QCOMPARE(sorted, expected);
    // Sorting keeps the sum and moves the highest score to the last place.
    QCOMPARE(sum(sorted), sum(a));
    QCOMPARE(sorted[N - 1], highest(a).value);
}

void TestScoresArray::search_data()
{
    QTest::addColumn<Scores>("a");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");

    QTest::newRow("once") << figure << 76 << 10 << 1;
    QTest::newRow("first element") << figure << 67 << 1 << 1;
    QTest::newRow("last element") << figure << 50 << 15 << 1;
    QTest::newRow("several times") << ties << 60 << 11 << 5;
    QTest::newRow("everywhere") << allEqual << 70 << 1 << 15;
    QTest::newRow("nothing found") << figure << 77 << 0 << 0;
    QTest::newRow("nothing in all equal") << allEqual << 69 << 0 << 0;
    QTest::newRow("outside 0..100") << figure << -1 << 0 << 0;
}

void TestScoresArray::search()
{
    QFETCH(Scores, a);
    QFETCH(int, score);
    QFETCH(int, first);
    QFETCH(int, count);
    // The namespace is spelled out because plain search would find this slot itself, which takes
    // no arguments.
    QCOMPARE(scores::search(a, score), (Found{first, count}));
}

void TestScoresArray::texts()
{
    const QLocale kazakh(QLocale::Kazakh, QLocale::Kazakhstan);
    // 881 / 15 is 58.73, shown with one decimal and the Kazakh decimal comma; the C locale in the
    // next check gives a point.
    QCOMPARE(analysisText(figure, kazakh),
             QStringLiteral("Қосынды: 881\nОрташа: 58,7\nЕң үлкені: 100 (13-оқушы)\nЕң кішісі: 12\nӨткендер: 10"));
    QCOMPARE(analysisText(zeros, QLocale::c()),
             QStringLiteral("Қосынды: 0\nОрташа: 0.0\nЕң үлкені: 0 (1-оқушы)\nЕң кішісі: 0\nӨткендер: 0"));
    const QStringList lines = listLines(figure);
    QCOMPARE(lines.size(), N);
    QCOMPARE(lines.first(), QStringLiteral("1. 67"));
    QCOMPARE(lines.at(12), QStringLiteral("13. 100"));
    QCOMPARE(searchText({10, 1}), QStringLiteral("Орны: 10, саны: 1"));
    QCOMPARE(searchText({}), QStringLiteral("Мұндай ұпай жоқ"));
}

void TestScoresArray::parseScore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("score");

    QTest::newRow("number") << "76" << std::optional<int>(76);
    QTest::newRow("blanks around") << "  5 " << std::optional<int>(5);
    // Parsing does not check the range 0..100: a negative whole number is accepted, and a search
    // for one, like -1 above, finds nothing.
    QTest::newRow("sign") << "-3" << std::optional<int>(-3);
    QTest::newRow("empty") << "" << std::optional<int>();
    QTest::newRow("letters") << "жетпіс" << std::optional<int>();
    QTest::newRow("fraction") << "7,5" << std::optional<int>();
    // The number is above 2147483647, the limit of a 32-bit int, and must give no score rather
    // than a truncated one.
    QTest::newRow("beyond integers") << "99999999999" << std::optional<int>();
}

void TestScoresArray::parseScore()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, score);
    QCOMPARE(scores::parseScore(text), score);
}

QTEST_GUILESS_MAIN(TestScoresArray)
#include "tst_scores_array.moc"
