// The calculator without its window: reading a typed number, the four
// operations, and the result as the window shows it. Every failure comes
// back as a Kazakh message that says what is wrong and echoes the input.
#pragma once

#include <QLocale>
#include <QString>

namespace calculator {

enum class Operation { Add, Subtract, Multiply, Divide };

// Which field a number came from, for the message that names it.
enum class Field { First, Second };

// A number, or the message that explains why there is none.
struct Outcome
{
    double value = 0.0;
    QString error; // empty when value holds

    bool ok() const { return error.isEmpty(); }
};

// Reads the text of a field: blanks around it, an optional sign, digits with
// the locale's decimal separator or ".", an optional exponent ("1,5E3").
// Group separators are refused, so "1,000" never silently reads as 1 or 1000.
Outcome readNumber(const QString &text, Field field, const QLocale &locale);

// The operation on two numbers; division by zero and a result beyond the
// double range are errors.
Outcome calculate(double first, double second, Operation operation);

// The number as the course's FloatToStr writes it: up to 15 significant
// digits, the locale's decimal separator, no group separators, and the power
// of ten without "+" or leading zeros ("1E20", "1E-5").
QString formatNumber(double value, const QLocale &locale);

// Label3's caption for a result, and before any.
QString resultText(double value, const QLocale &locale);
QString emptyResultText();

} // namespace calculator
