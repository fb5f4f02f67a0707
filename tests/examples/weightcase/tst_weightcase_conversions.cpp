// Reading a typed weight and writing kilograms: every form the reader takes,
// every way it refuses, and the fixed and power-of-ten forms of the writer,
// under locales with a decimal comma, a decimal point and an Arabic separator.
#include "examples/weightcase/Conversions.h"

#include "common/Messages.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace weightcase;

// The reader is tested in two forms, one returning a value with an error text and one throwing,
// and then the writer. Most rows use kk_KZ, whose decimal separator is a comma; the others show
// that the separator follows the locale passed in.
class TestConversions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countries();
    void parseNumber_data();
    void parseNumber();
    void parseErrors_data();
    void parseErrors();
    void textToNumberThrows();
    void formatFixed_data();
    void formatFixed();
};

namespace {
// The place marker takes the text just as typed, blanks included, while the overflow message does
// not repeat it.
const QString invalidNumber = QStringLiteral("'%1' is not a valid floating point value");
const QString overflow = QStringLiteral("Floating point overflow");
} // namespace

void TestConversions::countries()
{
    // Italy keeps its eight trailing blanks.
    QCOMPARE(countryNames(), (QStringList{"Россия", "Англия", "Австрия", "Германия", "Дания", "Исландия",
                                          "Италия        ", "Нидерланды"}));
    // Kilograms in one pound, at the same positions as the names above: 0.4059 for Россия,
    // 0.453592 for Англия.
    const double expected[] = {0.4059, 0.453592, 0.56001, 0.5, 0.5, 0.5, 0.31762, 0.5};
    for (int position = 0; position < 8; ++position)
        QCOMPARE(poundFactor(position), std::optional<double>(expected[position]));
    // Positions outside 0 to 7 give no factor at all, so a caller cannot mistake them for a
    // weight.
    QCOMPARE(poundFactor(-1), std::nullopt);
    QCOMPARE(poundFactor(8), std::nullopt);
}

void TestConversions::parseNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("integer") << "kk_KZ" << "10" << 10.0;
    QTest::newRow("blanks around") << "kk_KZ" << "   10  " << 10.0;
    QTest::newRow("decimal comma") << "kk_KZ" << "2,5" << 2.5;
    QTest::newRow("plus sign") << "kk_KZ" << "+2,5" << 2.5;
    QTest::newRow("minus sign") << "kk_KZ" << "-2,5" << -2.5;
    QTest::newRow("blanks before the sign") << "kk_KZ" << "  -7" << -7.0;
    QTest::newRow("leading zeros") << "kk_KZ" << "007" << 7.0;
    QTest::newRow("separator last") << "kk_KZ" << "5," << 5.0;
    QTest::newRow("separator first") << "kk_KZ" << ",5" << 0.5;
    // A separator without digits on either side reads as zero, unlike a sign alone, which is an
    // error.
    QTest::newRow("lone separator") << "kk_KZ" << "," << 0.0;
    QTest::newRow("lone separator with blanks") << "kk_KZ" << " , " << 0.0;
    QTest::newRow("exponent") << "kk_KZ" << "1,5E3" << 1500.0;
    QTest::newRow("lower-case exponent, negative") << "kk_KZ" << "1e-3" << 0.001;
    QTest::newRow("exponent with plus") << "kk_KZ" << "1E+2" << 100.0;
    // The exponent applies to that same zero, so the result stays 0.
    QTest::newRow("exponent after lone separator") << "kk_KZ" << ",E5" << 0.0;
    QTest::newRow("exponent then blanks") << "kk_KZ" << "2E1  " << 20.0;
    QTest::newRow("nearest double") << "kk_KZ" << "0,1" << 0.1;
    QTest::newRow("many digits") << "kk_KZ" << "123456789012345678901234567890" << 1.2345678901234568e29;
    QTest::newRow("many fraction digits") << "kk_KZ" << "0,000000000000000000000000000001" << 1e-30;
    QTest::newRow("largest double") << "kk_KZ" << "1,7976931348623157E308" << std::numeric_limits<double>::max();
    // Too small a number is no error but becomes 0, whereas too large a number is refused.
    QTest::newRow("below the smallest double") << "kk_KZ" << "1E-400" << 0.0;
    // The exponent has more digits than a 64-bit integer can hold, so it must not wrap around
    // while being read.
    QTest::newRow("huge negative exponent") << "kk_KZ" << "5E-99999999999999999999" << 0.0;
    // A zero stays zero whatever the power, so a large exponent alone is not an overflow.
    QTest::newRow("zero with huge exponent") << "kk_KZ" << "0E99999" << 0.0;
    QTest::newRow("Russian comma") << "ru_RU" << "0,4059" << 0.4059;
    QTest::newRow("English point") << "en_US" << "1.5" << 1.5;
    // No digit before the point is needed after a sign either: -0.5 times 10 gives -5.
    QTest::newRow("English exponent") << "en_US" << "-.5e1" << -5.0;
    QTest::newRow("Arabic separator") << "ar_EG" << QStringLiteral("1٫25") << 1.25;
}

void TestConversions::parseNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    // The qualified name is needed because the test slot hides the function of the same name.
    const ParsedNumber number = weightcase::parseNumber(text, QLocale(locale));
    QVERIFY2(number.ok(), qPrintable(number.error));
    QCOMPARE(number.value, value);
    // QCOMPARE treats 0.0 and -0.0 as equal, so the sign is compared separately. The rows that
    // expect 0 want the positive one.
    QCOMPARE(std::signbit(number.value), std::signbit(value));
}

void TestConversions::parseErrors_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    // Builds the expected message from the input itself, so these rows also prove that the text is
    // repeated unchanged.
    const auto row = [](const char *name, const char *locale, const QString &text) {
        QTest::newRow(name) << QString::fromLatin1(locale) << text << invalidNumber.arg(text);
    };
    row("empty", "kk_KZ", QString());
    row("blanks only", "kk_KZ", QStringLiteral("   "));
    row("letters", "kk_KZ", QStringLiteral("abc"));
    row("Kazakh letters", "kk_KZ", QStringLiteral("он қадақ"));
    row("point under a comma locale", "kk_KZ", QStringLiteral("1.5"));
    row("comma under a point locale", "en_US", QStringLiteral("1,5"));
    row("two separators", "kk_KZ", QStringLiteral("1,2,3"));
    row("thousands blank", "kk_KZ", QStringLiteral("1 000"));
    row("sign alone", "kk_KZ", QStringLiteral("-"));
    row("two signs", "kk_KZ", QStringLiteral("--1"));
    // Blanks may stand before the sign and at the end, but not between the sign and the number.
    row("sign after blank after sign", "kk_KZ", QStringLiteral("- 1"));
    row("exponent without digits", "kk_KZ", QStringLiteral("1E"));
    row("exponent sign without digits", "kk_KZ", QStringLiteral("1E+"));
    row("exponent without mantissa", "kk_KZ", QStringLiteral("E5"));
    row("fractional exponent", "en_US", QStringLiteral("1E2.5"));
    row("trailing letter", "kk_KZ", QStringLiteral("10kg"));
    // The typed text contains a place marker of its own. A second round of substitution in the
    // message would swallow it.
    row("percent sign echoed as typed", "kk_KZ", QStringLiteral("50%1"));
    // Only the ordinary space is skipped at the ends; a tab or a no-break space makes the text
    // invalid.
    row("tab is no blank", "kk_KZ", QStringLiteral("\t1"));
    row("no-break space is no blank", "kk_KZ", QStringLiteral("1\u00a0"));
    row("full-width digit", "kk_KZ", QStringLiteral("１"));
    // Only the digits 0 to 9 count, even under ar_EG, where the Arabic decimal separator is
    // accepted.
    row("Arabic-Indic digit", "ar_EG", QStringLiteral("٥"));
    row("infinity word", "en_US", QStringLiteral("inf"));
    row("nan word", "en_US", QStringLiteral("nan"));
    row("hexadecimal", "en_US", QStringLiteral("0x10"));

    QTest::newRow("overflow by exponent") << "kk_KZ" << "1E309" << overflow;
    // The largest double is about 1,7977E308, so this text has a permitted exponent and still does
    // not fit.
    QTest::newRow("overflow just above the largest double") << "kk_KZ" << "1,8E308" << overflow;
    QTest::newRow("negative overflow") << "kk_KZ" << "-1E400" << overflow;
    // A 1 with 400 zeros overflows without any exponent, so checking the exponent alone would not
    // be enough.
    QTest::newRow("overflow by digits") << "kk_KZ" << (QStringLiteral("1") + QString(400, u'0')) << overflow;
    QTest::newRow("overflow by a huge exponent") << "en_US" << "1e99999999999999999999999" << overflow;
}

void TestConversions::parseErrors()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, error);
    const ParsedNumber number = weightcase::parseNumber(text, QLocale(locale));
    QVERIFY(!number.ok());
    QCOMPARE(number.error, error);
}

void TestConversions::textToNumberThrows()
{
    const QLocale kazakh(QLocale::Kazakh, QLocale::Kazakhstan);
    // Blanks at both ends are allowed here as well. The calls below show that the two kinds of
    // failure keep their separate messages when thrown.
    QCOMPARE(textToNumber(QStringLiteral(" 1,25 "), kazakh), 1.25);
    try {
        textToNumber(QStringLiteral("1.25"), kazakh);
        // Reached only if the call above did not throw; otherwise control is already in the
        // handler.
        QFAIL("no error for a point under a comma locale");
    } catch (const common::Error &error) {
        QCOMPARE(error.message(), invalidNumber.arg(QStringLiteral("1.25")));
    }
    try {
        textToNumber(QStringLiteral("1E999"), kazakh);
        QFAIL("no error for an overflow");
    } catch (const common::Error &error) {
        QCOMPARE(error.message(), overflow);
    }
}

void TestConversions::formatFixed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("ten Russian pounds") << "kk_KZ" << 10 * 0.4059 << "4,059";
    QTest::newRow("one English pound, rounded to 3 decimals") << "en_US" << 0.453592 << "0.454";
    QTest::newRow("Russian comma") << "ru_RU" << 1.5 << "1,500";
    QTest::newRow("zero") << "kk_KZ" << 0.0 << "0,000";
    // Zero is written without a minus, both for a negative zero and for -0.0001, which rounds to
    // zero.
    QTest::newRow("negative zero") << "kk_KZ" << -0.0 << "0,000";
    QTest::newRow("negative") << "kk_KZ" << -1.5 << "-1,500";
    QTest::newRow("negative rounding to zero") << "kk_KZ" << -0.0001 << "0,000";
    QTest::newRow("below half a thousandth") << "kk_KZ" << 0.0004 << "0,000";
    QTest::newRow("half a thousandth rounds up") << "kk_KZ" << 0.0005 << "0,001";
    // 0.0625 is exact in binary and so a true tie at three decimals. Rounding to even would give
    // 0,062.
    QTest::newRow("a tie rounds up, not to even") << "kk_KZ" << 0.0625 << "0,063";
    // 1.0005 has no exact binary form. The row wants its decimal spelling to decide, not the
    // stored value.
    QTest::newRow("the number as written rounds up") << "kk_KZ" << 1.0005 << "1,001";
    QTest::newRow("carry into the integer part") << "kk_KZ" << 99.99996 << "100,000";
    // At most six digits are significant, and zeros fill up the three decimals: 1234.5678 becomes
    // 1234.57 and is written 1234,570.
    QTest::newRow("four integer digits keep two decimals") << "kk_KZ" << 1234.5678 << "1234,570";
    QTest::newRow("five integer digits keep one decimal") << "kk_KZ" << 12345.678 << "12345,700";
    QTest::newRow("six integer digits keep none") << "kk_KZ" << 123456.7 << "123457,000";
    QTest::newRow("largest fixed") << "kk_KZ" << 999999.4 << "999999,000";
    // The form is chosen after rounding to six digits. 999999.5 becomes a million and takes the
    // power form, while 999999.4 above stays fixed.
    QTest::newRow("rounds to a million") << "kk_KZ" << 999999.5 << "1E006";
    QTest::newRow("million") << "en_US" << 1000000.0 << "1E006";
    QTest::newRow("seven digits, point") << "en_US" << 1234567.0 << "1.23457E006";
    // The power form also keeps six digits, here 1,23457. The exponent has three digits, padded
    // with zeros, and no plus sign.
    QTest::newRow("seven digits, comma") << "kk_KZ" << 1234567.0 << "1,23457E006";
    QTest::newRow("negative power form") << "kk_KZ" << -1234567.0 << "-1,23457E006";
    QTest::newRow("trailing zeros dropped") << "kk_KZ" << 1.5e20 << "1,5E020";
    QTest::newRow("three-digit power") << "kk_KZ" << 1e300 << "1E300";
    QTest::newRow("largest double") << "kk_KZ" << std::numeric_limits<double>::max() << "1,79769E308";
    QTest::newRow("smallest double") << "kk_KZ" << std::numeric_limits<double>::denorm_min() << "0,000";
    QTest::newRow("Arabic separator") << "ar_EG" << 2.5 << QStringLiteral("2٫500");
}

void TestConversions::formatFixed()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(weightcase::formatFixed(value, QLocale(locale)), text);
}

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_weightcase_conversions.moc"
