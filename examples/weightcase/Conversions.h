// The pound converter's window-free part: the countries with their pound
// factors, reading the typed weight as a number and writing the kilograms in
// fixed notation, both with the decimal separator of the given locale.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace weightcase {

// The list entries in their order; "Италия" keeps its trailing blanks.
QStringList countryNames();

// Kilograms per pound of the country at that list position; nothing for a
// position outside the list.
std::optional<double> poundFactor(int position);

// The outcome of reading a number: the value, or the message that explains
// why the text is not one.
struct ParsedNumber
{
    double value = 0.0;
    QString error; // empty when the text was read

    bool ok() const { return error.isEmpty(); }
};

// Reads text as a floating-point number: blanks before and after, an optional
// "+" or "-", digits with at most one decimal separator (a lone separator
// reads as 0) and an optional exponent ("E" or "e", a sign, digits).
// Never throws; a text that is no number, or one beyond the double range,
// comes back with its error message.
ParsedNumber parseNumber(QStringView text, QStringView decimalSeparator);
ParsedNumber parseNumber(QStringView text, const QLocale &locale);

// parseNumber for the window: throws common::Error with the message.
double textToNumber(const QString &text, const QLocale &locale);

// The value rounded to at most 6 significant digits and written with exactly
// 3 decimals ("4,059"); from 999999.5 up as mantissa and power of ten
// ("1.23457E006", "1E006").
QString formatFixed(double value, QStringView decimalSeparator);
QString formatFixed(double value, const QLocale &locale);

} // namespace weightcase
