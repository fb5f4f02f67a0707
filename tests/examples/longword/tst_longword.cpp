// The longest-word search: ties, blanks, an empty line, a single word, and
// Kazakh words, which keep their letters and count one character per letter.
#include "examples/longword/LongestWord.h"

#include <QTest>

using namespace longword;

// Checks the search, the character count it is judged by, and the message built from the result.
// Each table row fixes one rule by its outcome: only the plain blank separates words, and a later
// word has to be strictly longer to replace an earlier one.
class TestLongestWord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longestWord_data();
    void longestWord();
    void characterCount_data();
    void characterCount();
    void message();
};

void TestLongestWord::longestWord_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");

    QTest::newRow("empty line") << "" << "";
    QTest::newRow("blanks only") << "    " << "";
    QTest::newRow("single word") << "бағдарлама" << "бағдарлама";
    QTest::newRow("longest in the middle") << "a bbb cc" << "bbb";
    QTest::newRow("longest last") << "a bb ccc" << "ccc";
    QTest::newRow("tie: the first wins") << "ab cd" << "ab";
    // "bcd" replaces "a" with 3 characters against 1; "efg" also has 3 and so changes nothing.
    QTest::newRow("tie after a shorter word") << "a bcd efg hi" << "bcd";
    QTest::newRow("leading blanks") << "   ab c" << "ab";
    QTest::newRow("trailing blanks") << "a bc   " << "bc";
    QTest::newRow("repeated blanks") << "a    bc  d" << "bc";
    // With their punctuation both words have 6 characters, so this is a tie as well.
    QTest::newRow("punctuation belongs to the word") << "hello, world!" << "hello,";
    // Kept whole, "a\tbbb" has 5 characters and beats "cccc"; split at the tab, its longer part
    // would have 3 and lose.
    QTest::newRow("tab is no separator") << "a\tbbb cccc" << "a\tbbb";
    QTest::newRow("no-break space is no separator") << QStringLiteral("a\u00a0b cc") << QStringLiteral("a\u00a0b");
    QTest::newRow("Kazakh letters kept") << "қала үй" << "қала";
    QTest::newRow("Kazakh capitals kept") << "ӘЛЕМ ҒЫЛЫМ" << "ҒЫЛЫМ";
    QTest::newRow("every Kazakh-only letter") << "әғқңөұүһі abcdefgh" << "әғқңөұүһі";
    QTest::newRow("Kazakh tie: the first wins") << "өңір ауыл" << "өңір";
    QTest::newRow("Kazakh letter counts once") << "ұзын абвг" << "ұзын";
    // Two letters with a breve each take four QChars but count as 2, so "abc" wins with 3.
    QTest::newRow("combining mark counts with its letter")
        << QStringLiteral("и\u0306и\u0306 abc") << QStringLiteral("abc");
    // Each emoji takes two UTF-16 units; counting units would give 4 and beat "abc".
    QTest::newRow("surrogate pair counts once") << QStringLiteral("\U0001F600\U0001F600 abc") << "abc";
}

void TestLongestWord::longestWord()
{
    QFETCH(QString, line);
    QFETCH(QString, word);
    QCOMPARE(longword::longestWord(line), word);
}

void TestLongestWord::characterCount_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("count");

    QTest::newRow("empty") << "" << 0;
    QTest::newRow("Latin") << "word" << 4;
    QTest::newRow("Kazakh") << "әңгіме" << 6;
    QTest::newRow("combining breve") << QStringLiteral("и\u0306") << 1;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << 1;
}

void TestLongestWord::characterCount()
{
    QFETCH(QString, word);
    QFETCH(int, count);
    // QCOMPARE wants both sides of one type, and the table holds int.
    QCOMPARE(longword::characterCount(word), qsizetype(count));
}

void TestLongestWord::message()
{
    QCOMPARE(longestWordMessage(u"мен сені көрдім"), QStringLiteral("Ең үлкен жол :\nкөрдім"));
    // With no word found the heading and its line break remain.
    QCOMPARE(longestWordMessage(u""), QStringLiteral("Ең үлкен жол :\n"));
}

QTEST_GUILESS_MAIN(TestLongestWord)
#include "tst_longword.moc"
