// The text rules of quiz files: how raw bytes split into lines, and the
// integer conversion of numeric lines.
#include "quiz/QuizText.h"

#include <QTest>

#include <limits>

namespace {
// The loop asks pastLastByte, not atEnd, because atEnd is already true at a line that begins with
// Ctrl-Z. For "\x1Axyz\nb" it would stop at once, while the expected lines are an empty one and
// "b".
QStringList allLines(QByteArrayView bytes)
{
    quiz::LineReader reader(bytes);
    QStringList lines;
    while (!reader.pastLastByte())
        lines << QString::fromUtf8(reader.readLine());
    return lines;
}
} // namespace

class TestQuizText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineRules_data();
    void lineRules();
    void readingPastTheEndGivesEmptyLines();
    void integerConversion_data();
    void integerConversion();
    void conversionMessage();
};

// These rows describe the reader alone, below the level of a quiz: Ctrl-Z shortens its line, and
// reading goes on with the next one. Where a quiz ends is decided by the reader's caller, with the
// help of atEnd.
void TestQuizText::lineRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList {"a", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList {"a", "b"};
    QTest::newRow("mixed line ends") << QByteArray("a\nb\r\nc") << QStringList {"a", "b", "c"};
    QTest::newRow("last line without end") << QByteArray("a\nb") << QStringList {"a", "b"};
    QTest::newRow("lone CR dropped") << QByteArray("a\rb\n") << QStringList {"ab"};
    // Both CRs vanish, wherever they stand in relation to the LF, and just the LF ends the line.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList {"a", "b"};
    // The dropped CR leaves no extra empty line behind.
    QTest::newRow("CR at the end of the file") << QByteArray("a\r") << QStringList {"a"};
    QTest::newRow("blanks kept") << QByteArray("  a b \t\n") << QStringList {"  a b \t"};
    // Three line ends make three lines. The last LF closes the third line and doesn't open a
    // fourth.
    QTest::newRow("empty lines") << QByteArray("\n\r\n\n") << QStringList {"", "", ""};
    // The literal is split because "c" and "d" are hex digits and would be taken into the escape.
    QTest::newRow("Ctrl-Z ends the line's text") << QByteArray("ab\x1A" "cd\nef\n") << QStringList {"ab", "ef"};
    QTest::newRow("Ctrl-Z before CR LF") << QByteArray("ab\x1A\r\nef") << QStringList {"ab", "ef"};
    QTest::newRow("Ctrl-Z at a line start") << QByteArray("\x1A" "xyz\nb") << QStringList {"", "b"};
    // With no bytes there isn't even an empty line, in contrast to a file that holds a single LF.
    QTest::newRow("no bytes") << QByteArray() << QStringList {};
}


void TestQuizText::lineRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(allLines(bytes), lines);
}


// The parser can ask for lines that don't exist and gets empty ones, and the line number goes on
// counting so that a missing line can be named. Here it runs 1, 2, 3, 4: "one", the Ctrl-Z line,
// then one line beyond the end.
void TestQuizText::readingPastTheEndGivesEmptyLines()
{
    const QByteArray bytes("one\n\x1A" "rest");
    quiz::LineReader reader(bytes);
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readLine(), QByteArray("one"));
    QCOMPARE(reader.lineNumber(), qsizetype(2));
    // atEnd and pastLastByte differ at this point: the text is over, but the bytes from the Ctrl-Z
    // on haven't been consumed. The next readLine does that.
    QVERIFY(reader.atEnd()); // a Ctrl-Z where the next line begins
    QCOMPARE(reader.readLine(), QByteArray());
    QVERIFY(reader.pastLastByte());
    QCOMPARE(reader.readLine(), QByteArray());
    QCOMPARE(reader.lineNumber(), qsizetype(4));
}


// The "value" column isn't compared in rows marked invalid, so its 0 there has no meaning. The
// accepted form is blanks, an optional sign, an optional hex prefix and at least one digit, with
// nothing after it.
void TestQuizText::integerConversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("value");
    constexpr qint32 min = std::numeric_limits<qint32>::min();
    constexpr qint32 max = std::numeric_limits<qint32>::max();
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("plain") << "12" << true << 12;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("minus") << "-5" << true << -5;
    QTest::newRow("leading blank") << " 12" << true << 12;
    QTest::newRow("leading blanks and sign") << "   -3" << true << -3;
    QTest::newRow("leading zeros") << "-000012" << true << -12;
    QTest::newRow("largest") << "2147483647" << true << max;
    QTest::newRow("smallest") << "-2147483648" << true << min;
    // Leading zeros don't count towards the size; what matters is whether the value fits, not how
    // long the text is.
    QTest::newRow("largest with zeros") << "0000000000002147483647" << true << max;
    QTest::newRow("dollar") << "$1F" << true << 31;
    QTest::newRow("lower-case hex") << "$ff" << true << 255;
    QTest::newRow("x") << "x10" << true << 16;
    QTest::newRow("X") << "X10" << true << 16;
    QTest::newRow("0x") << "0x10" << true << 16;
    QTest::newRow("0X") << "0X10" << true << 16;
    // Hexadecimal digits are taken as a 32-bit pattern, so eight F's are -1 and not too large,
    // while the decimal 2147483648 is refused.
    QTest::newRow("all ones") << "$FFFFFFFF" << true << -1;
    QTest::newRow("sign bit") << "$80000000" << true << min;
    QTest::newRow("negated hex") << "-$10" << true << -16;
    QTest::newRow("negated 0x") << "-0x1" << true << -1;
    // Negating the smallest value wraps round to itself, as there is no +2147483648 in 32 bits.
    QTest::newRow("negated sign bit") << "-$80000000" << true << min;
    // The pattern is -1 before the sign is applied, so the minus makes it 1.
    QTest::newRow("negated all ones") << "-$FFFFFFFF" << true << 1;
    QTest::newRow("hex leading zeros") << "$000000000001" << true << 1;
    QTest::newRow("blanks before hex") << "  $A" << true << 10;

    QTest::newRow("one above largest") << "2147483648" << false << 0;
    QTest::newRow("one below smallest") << "-2147483649" << false << 0;
    QTest::newRow("far too long") << "99999999999999999999999" << false << 0;
    // Nine digits with a leading 1 need 33 bits, so this is refused, not cut down to 0.
    QTest::newRow("nine hex digits") << "$100000000" << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    // Just the blank character may come before the number; a tab may not.
    QTest::newRow("tab before") << "\t12" << false << 0;
    QTest::newRow("tab after") << "12\t" << false << 0;
    QTest::newRow("empty line") << "" << false << 0;
    QTest::newRow("only blanks") << "   " << false << 0;
    QTest::newRow("only a sign") << "-" << false << 0;
    QTest::newRow("blank after sign") << "- 5" << false << 0;
    QTest::newRow("two signs") << "--1" << false << 0;
    QTest::newRow("dollar alone") << "$" << false << 0;
    QTest::newRow("0x alone") << "0x" << false << 0;
    QTest::newRow("hex digit without prefix") << "1F" << false << 0;
    QTest::newRow("blank after hex") << "$A " << false << 0;
    QTest::newRow("blank after prefix") << "$ A" << false << 0;
    QTest::newRow("decimal point") << "1.0" << false << 0;
    QTest::newRow("word") << "бір" << false << 0;
    // This character is a digit in Unicode but not one of ASCII 0 to 9, so a conversion built on
    // QChar::isDigit would wrongly take it.
    QTest::newRow("full-width digit") << "１" << false << 0;
}


void TestQuizText::integerConversion()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint32, value);
    // Lines are converted from the file's bytes; the text form must agree.
    const std::optional<qint32> fromBytes = quiz::toInteger(text.toUtf8());
    // This overload works on characters, the other on UTF-8 bytes. Both go through the same table,
    // so a change to one that the other doesn't follow shows up here.
    const std::optional<qint32> fromText = quiz::toInteger(QStringView(text));
    QCOMPARE(fromBytes.has_value(), valid);
    QCOMPARE(fromText.has_value(), valid);
    // Reading an empty optional is undefined, so the values are compared just for valid rows. The
    // two checks above have already returned from the test if either result was empty in such a
    // row.
    if (valid) {
        QCOMPARE(*fromBytes, value);
        QCOMPARE(*fromText, value);
    }
}


// The text is quoted exactly as it was read. The blank in '12 ' stays visible, which is often the
// whole reason why the line was refused, and an empty line appears as two quotes.
void TestQuizText::conversionMessage()
{
    QCOMPARE(quiz::notAnIntegerMessage(QStringLiteral("12 ")), QStringLiteral("'12 ' is not a valid integer value"));
    QCOMPARE(quiz::notAnIntegerMessage(QString()), QStringLiteral("'' is not a valid integer value"));
}

QTEST_GUILESS_MAIN(TestQuizText)
#include "tst_quiztext.moc"
