// The crossword's word table and the rules that judge a word, without a window.
#include "examples/crossword/Words.h"

#include <QTest>

using namespace crossword;

// The rules are run on plain strings: the hidden label's text is passed in by hand, so no window
// or label is needed.
class TestWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyRowSpellsTheKeyWord();
    void cellsAreNumberedWordByWord();
    void wordFiveTakesItsLettersFromTheHiddenLabel();
    void isRight_data();
    void isRight();
};

void TestWords::keyRowSpellsTheKeyWord()
{
    QString key;
    int previousColumn = -1;
    for (const Word &word : Words) {
        // The columns must grow from word to word, so that the table's order is the order in which
        // the key row is read from left to right. Starting from -1 admits a first column of 0.
        QVERIFY(word.column > previousColumn);
        previousColumn = word.column;
        QCOMPARE(word.cellTop(word.keyIndex), KeyRowTop);
        // Takes the letter in the key row from each word: д from модуль, е from меню, л from файл,
        // ф from форма, и from оқиға.
        key += expectedLetters(word, QStringLiteral("қҚғҒ")).at(word.keyIndex).lower;
    }
    QCOMPARE(key, QStringLiteral("делфи"));
}

void TestWords::cellsAreNumberedWordByWord()
{
    int next = 1;
    for (const Word &word : Words) {
        QCOMPARE(word.firstCell, next);
        QCOMPARE(int(expectedLetters(word, QStringLiteral("қҚғҒ")).size()), word.length);
        // Each word must begin one after the last cell of the word before: word 1 ends at 6, word
        // 2 begins at 7. After the loop the same number proves that the table fills CellCount
        // exactly.
        next = word.lastCell() + 1;
    }
    QCOMPARE(next, CellCount + 1);
}

void TestWords::wordFiveTakesItsLettersFromTheHiddenLabel()
{
    const QList<Letter> letters = expectedLetters(Words[4], QStringLiteral("қҚғҒ"));
    QStringList lower, upper;
    for (const Letter &letter : letters) {
        lower << letter.lower;
        upper << letter.upper;
    }
    QCOMPARE(lower.join(QString()), QStringLiteral("оқиға"));
    QCOMPARE(upper.join(QString()), QStringLiteral("ОҚИҒА"));

    // The letters really come from the label: other characters there, other word.
    const QList<Letter> other = expectedLetters(Words[4], QStringLiteral("кКгГ"));
    // The label's first and second characters are the small and capital form of the second letter,
    // the third and fourth those of the fourth letter.
    QCOMPARE(other.at(1).lower, QStringLiteral("к"));
    QCOMPARE(other.at(3).upper, QStringLiteral("Г"));
}

void TestWords::isRight_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("right");

    const QString hidden = QStringLiteral("қҚғҒ");
    auto split = [](const char *letters) { return QString::fromUtf8(letters).split(u' '); };
    QTest::newRow("lower case") << 1 << hidden << split("м о д у л ь") << true;
    QTest::newRow("upper case") << 2 << hidden << split("М Е Н Ю") << true;
    QTest::newRow("mixed case") << 3 << hidden << split("Ф а Й л") << true;
    QTest::newRow("Kazakh letters lower") << 5 << hidden << split("о қ и ғ а") << true;
    QTest::newRow("Kazakh letters mixed") << 5 << hidden << split("О Қ и Ғ а") << true;
    QTest::newRow("Russian к and г") << 5 << hidden << split("о к и г а") << false;
    QTest::newRow("Latin look-alikes") << 4 << hidden << split("ф o p м a") << false;
    QTest::newRow("one wrong letter") << 3 << hidden << split("ф а й м") << false;
    QTest::newRow("letters swapped") << 2 << hidden << split("м н е ю") << false;
    QTest::newRow("one cell empty") << 2 << hidden << QStringList{QStringLiteral("м"), QStringLiteral("е"), QStringLiteral("н"), QString()} << false;
    QTest::newRow("all empty") << 4 << hidden << QStringList(5) << false;
    // The label has no characters for the fourth letter, and the fourth cell is empty; the two
    // must not count as a match.
    QTest::newRow("short label leaves no letter") << 5 << QStringLiteral("қҚ")
                                                  << QStringList{QStringLiteral("о"), QStringLiteral("қ"), QStringLiteral("и"), QString(), QStringLiteral("а")}
                                                  << false;
    // Five cells for a six-letter word: a matching beginning is not enough.
    QTest::newRow("too few cells") << 1 << hidden << split("м о д у л") << false;
}

void TestWords::isRight()
{
    QFETCH(int, word);
    QFETCH(QString, hidden);
    QFETCH(QStringList, cells);
    QFETCH(bool, right);
    // The namespace is needed because inside this class the plain name means the test function.
    // The word number counts from 1, the table from 0.
    QCOMPARE(crossword::isRight(cells, expectedLetters(Words[size_t(word - 1)], hidden)), right);
}

QTEST_GUILESS_MAIN(TestWords)
#include "tst_words.moc"
