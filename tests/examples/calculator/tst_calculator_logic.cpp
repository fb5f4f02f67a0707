// The calculator's reading of numbers, its operations and its result text,
// with every error and the message the student reads.
#include "examples/calculator/Calculator.h"

#include <QTest>

#include <cmath>
#include <limits>

using calculator::Field;
using calculator::Operation;

// Checks the calculator's logic with no window, through tables of rows that each run one test
// function. Reading and calculating return an Outcome, which carries a value when ok() is true and
// otherwise an error text, compared here word for word. Rows that succeed and rows that fail
// therefore have separate tables. Each row that depends on a locale names it, so the machine's own
// settings do not decide the results.
class TestCalculatorLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a function with its table by name, the table's having _data at the end. Rename
    // both together, or QFETCH finds no data.
    void readNumber_data();
    void readNumber();
    void readErrors_data();
    void readErrors();
    void calculate_data();
    void calculate();
    void calculateErrors_data();
    void calculateErrors();
    void formatNumber_data();
    void formatNumber();
};

void TestCalculatorLogic::readNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << "kk_KZ" << "12" << 12.0;
    QTest::newRow("locale's comma") << "kk_KZ" << "2,5" << 2.5;
    // The point is accepted as well as the locale's own comma, so both "2,5" and "2.5" give 2.5
    // here.
    QTest::newRow("point under a comma locale") << "kk_KZ" << "2.5" << 2.5;
    // Blanks around the number are ignored, while a blank inside it is an error, as in the row
    // "thousands blank" of the errors' table.
    QTest::newRow("blanks around") << "kk_KZ" << "  -3 " << -3.0;
    QTest::newRow("plus sign") << "kk_KZ" << "+7" << 7.0;
    QTest::newRow("exponent") << "kk_KZ" << "1,5E3" << 1500.0;
    QTest::newRow("point and exponent") << "kk_KZ" << "2.5e-1" << 0.25;
    QTest::newRow("leading separator") << "kk_KZ" << ",5" << 0.5;
    QTest::newRow("Russian comma") << "ru_RU" << "0,1" << 0.1;
    QTest::newRow("English point") << "en_US" << "1.25" << 1.25;
    // German uses the point to group thousands, so a plain locale reading could take "2.5" for 25;
    // it must still give 2.5.
    QTest::newRow("point where it groups thousands") << "de_DE" << "2.5" << 2.5;
    // The upper limit itself is a valid number and must not be reported as too large.
    QTest::newRow("largest double") << "kk_KZ" << "1,7976931348623157E308" << std::numeric_limits<double>::max();
}

void TestCalculatorLogic::readNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    // The field only matters for the wording of an error, so one value serves all these rows.
    const calculator::Outcome number = calculator::readNumber(text, Field::First, QLocale(locale));
    QVERIFY2(number.ok(), qPrintable(number.error));
    // QCOMPARE allows doubles a tiny relative difference, so 0.1 need not match to the last bit.
    QCOMPARE(number.value, value);
}

void TestCalculatorLogic::readErrors_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("error");

    QTest::newRow("first empty") << "kk_KZ" << "" << Field::First << "Бірінші санды жазыңыз.";
    // Blanks alone count as an empty field, and get the request for a number instead of the "not a
    // number" text.
    QTest::newRow("second of blanks") << "kk_KZ" << "   " << Field::Second << "Екінші санды жазыңыз.";
    QTest::newRow("letters") << "kk_KZ" << "abc" << Field::First << "«abc» — сан емес. Бірінші санды дұрыс жазыңыз.";
    // Digits at the start do not save the text: "2ә" is refused as a whole, not read as 2.
    QTest::newRow("Kazakh letter after digits")
        << "kk_KZ" << "2ә" << Field::Second << "«2ә» — сан емес. Екінші санды дұрыс жазыңыз.";
    // The message quotes the text exactly as typed, with the blanks that reading otherwise
    // ignores.
    QTest::newRow("typed text echoed with its blanks")
        << "kk_KZ" << " x " << Field::First << "« x » — сан емес. Бірінші санды дұрыс жазыңыз.";
    QTest::newRow("two separators") << "kk_KZ" << "1,2,3" << Field::First
                                    << "«1,2,3» — сан емес. Бірінші санды дұрыс жазыңыз.";
    QTest::newRow("thousands blank") << "kk_KZ" << "1 000" << Field::First
                                     << "«1 000» — сан емес. Бірінші санды дұрыс жазыңыз.";
    // The comma is not accepted in return where the point is the decimal sign. The message then
    // adds a hint with the locale's sign and the typed number rewritten: "2,5" becomes 2.5.
    QTest::newRow("comma under a point locale")
        << "en_US" << "2,5" << Field::Second
        << "«2,5» — сан емес. Екінші санды дұрыс жазыңыз. Бөлшек бөлігін «.» белгісімен бөліңіз: 2.5";
    // The words for infinity and not-a-number must not slip through as values, as they would spoil
    // each later calculation.
    QTest::newRow("infinity word") << "en_US" << "inf" << Field::First
                                   << "«inf» — сан емес. Бірінші санды дұрыс жазыңыз.";
    QTest::newRow("nan word") << "kk_KZ" << "nan" << Field::First << "«nan» — сан емес. Бірінші санды дұрыс жазыңыз.";
    QTest::newRow("hexadecimal") << "en_US" << "0x10" << Field::First
                                 << "«0x10» — сан емес. Бірінші санды дұрыс жазыңыз.";
    QTest::newRow("sign alone") << "kk_KZ" << "-" << Field::Second << "«-» — сан емес. Екінші санды дұрыс жазыңыз.";
    // 1e400 is well formed but beyond the largest double, about 1.8e308, so it gets a message of
    // its own.
    QTest::newRow("too large") << "kk_KZ" << "1e400" << Field::First << "Бірінші сан тым үлкен: «1e400».";
    QTest::newRow("too large negative, point form")
        << "kk_KZ" << "-2.5E999" << Field::Second << "Екінші сан тым үлкен: «-2.5E999».";
}

void TestCalculatorLogic::readErrors()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(Field, field);
    QFETCH(QString, error);
    const calculator::Outcome number = calculator::readNumber(text, field, QLocale(locale));
    QVERIFY(!number.ok());
    QCOMPARE(number.error, error);
}

void TestCalculatorLogic::calculate_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<double>("result");

    QTest::newRow("add") << 2.5 << 4.0 << Operation::Add << 6.5;
    QTest::newRow("subtract below zero") << 3.0 << 5.0 << Operation::Subtract << -2.0;
    QTest::newRow("multiply") << -1.5 << 4.0 << Operation::Multiply << -6.0;
    QTest::newRow("divide") << 7.0 << 2.0 << Operation::Divide << 3.5;
    // Only a zero divisor is an error; a zero dividend gives plain 0.
    QTest::newRow("zero divided") << 0.0 << 5.0 << Operation::Divide << 0.0;
    // The true product, 1e-600, is too small for a double and becomes 0. That counts as a result,
    // unlike a value that is too large.
    QTest::newRow("tiny result is zero") << 1e-300 << 1e-300 << Operation::Multiply << 0.0;
    // 1.6e308 is still below the limit of about 1.8e308, so a large sum alone is no error.
    QTest::newRow("largest sum") << 8e307 << 8e307 << Operation::Add << 1.6e308;
}

void TestCalculatorLogic::calculate()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(Operation, operation);
    QFETCH(double, result);
    const calculator::Outcome outcome = calculator::calculate(first, second, operation);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error));
    QCOMPARE(outcome.value, result);
}

void TestCalculatorLogic::calculateErrors_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("error");

    const QString byZero = QStringLiteral("Нөлге бөлуге болмайды!");
    const QString tooLarge = QStringLiteral("Нәтиже тым үлкен, оны көрсету мүмкін емес.");
    QTest::newRow("divide by zero") << 5.0 << 0.0 << Operation::Divide << byZero;
    // Negative zero compares equal to zero, so it gets the same message; the bare division would
    // give minus infinity.
    QTest::newRow("divide by negative zero") << 5.0 << -0.0 << Operation::Divide << byZero;
    // The bare division would give not-a-number here, but the student reads about the zero
    // divisor.
    QTest::newRow("zero by zero") << 0.0 << 0.0 << Operation::Divide << byZero;
    QTest::newRow("product too large") << 1e200 << 1e200 << Operation::Multiply << tooLarge;
    QTest::newRow("sum too large") << 1.7e308 << 1.7e308 << Operation::Add << tooLarge;
    // The result, -3.4e308, overflows on the negative side and is reported in the same words.
    QTest::newRow("difference too large") << -1.7e308 << 1.7e308 << Operation::Subtract << tooLarge;
    // The divisor is tiny but not zero, so the quotient of 1e600 is reported as too large, not as
    // a division by zero.
    QTest::newRow("quotient too large") << 1e300 << 1e-300 << Operation::Divide << tooLarge;
}

void TestCalculatorLogic::calculateErrors()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(Operation, operation);
    QFETCH(QString, error);
    const calculator::Outcome outcome = calculator::calculate(first, second, operation);
    QVERIFY(!outcome.ok());
    QCOMPARE(outcome.error, error);
}

// The rows fix a form with at most fifteen significant digits, the locale's decimal sign, no
// grouping, and a capital E with neither plus sign nor leading zeros in the power.
void TestCalculatorLogic::formatNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << "kk_KZ" << 6.0 << "6";
    QTest::newRow("comma") << "kk_KZ" << 2.5 << "2,5";
    QTest::newRow("point") << "en_US" << 2.5 << "2.5";
    QTest::newRow("negative") << "kk_KZ" << -0.75 << "-0,75";
    // The sign of a negative zero is dropped, so the student never reads "-0".
    QTest::newRow("negative zero") << "kk_KZ" << -0.0 << "0";
    QTest::newRow("fifteen digits") << "kk_KZ" << 1.0 / 3 << "0,333333333333333";
    // The sum is stored as about 0.30000000000000004; rounding to fifteen digits leaves 0,3.
    QTest::newRow("binary fraction error hidden") << "kk_KZ" << 0.1 + 0.2 << "0,3";
    QTest::newRow("no group separators") << "kk_KZ" << 123456789012345.0 << "123456789012345";
    QTest::newRow("no group separators, point locale") << "en_US" << 1234567.0 << "1234567";
    QTest::newRow("large power of ten") << "kk_KZ" << 1e20 << "1E20";
    // Written out, 1e15 takes sixteen digits, one more than allowed, so it turns to the power
    // form. The fifteen-digit row above stays fixed.
    QTest::newRow("sixteen digits") << "en_US" << 1e15 << "1E15";
    QTest::newRow("small power of ten") << "kk_KZ" << 1e-5 << "1E-5";
    // The smallest power of ten written out; the next one down, 1e-5, uses the power form.
    QTest::newRow("still fixed") << "kk_KZ" << 0.0001 << "0,0001";
    QTest::newRow("three-digit power") << "kk_KZ" << -1.5e300 << "-1,5E300";
    // The limit, 1.7976931348623157E308, is rounded at its fifteenth digit, which turns ...23157
    // into ...232.
    QTest::newRow("largest double") << "kk_KZ" << std::numeric_limits<double>::max() << "1,79769313486232E308";
    QTest::newRow("smallest double") << "en_US" << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
}

void TestCalculatorLogic::formatNumber()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(calculator::formatNumber(value, QLocale(locale)), text);
    // The label's text is the same number behind a fixed prefix, so each row checks both
    // functions.
    QCOMPARE(calculator::resultText(value, QLocale(locale)), QStringLiteral("Нәтиже: ") + text);
}

// Starts without a GUI application, so no widget may be created in these tests.
QTEST_GUILESS_MAIN(TestCalculatorLogic)
#include "tst_calculator_logic.moc"
