// Reading and writing the converter's numbers. The reader accepts exactly the
// plain decimal form the students are taught, so that "1.5" under a locale
// with a decimal comma is an error instead of a silently different number.
#include "examples/weightcase/Conversions.h"

#include "common/Messages.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace weightcase {

QStringList countryNames()
{
    return {
        QStringLiteral("Россия"),
        QStringLiteral("Англия"),
        QStringLiteral("Австрия"),
        QStringLiteral("Германия"),
        QStringLiteral("Дания"),
        QStringLiteral("Исландия"),
        QStringLiteral("Италия        "),
        QStringLiteral("Нидерланды"),
    };
}

std::optional<double> poundFactor(int position)
{
    // The lesson is the case statement itself, so the factors stay a branch.
    switch (position) {
    case 0:
        return 0.4059; // the Russian pound as the lesson gives it (0.4095 elsewhere)
    case 1:
        return 0.453592;
    case 2:
        return 0.56001;
    case 3:
    case 4:
    case 5:
    case 7:
        return 0.5;
    case 6:
        return 0.31762;
    default:
        return std::nullopt;
    }
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads digits from text at pos into digits; returns how many were read.
qsizetype readDigits(QStringView text, qsizetype &pos, std::string &digits)
{
    const qsizetype start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        digits.push_back(char(text[pos++].unicode()));
    return pos - start;
}

// Largest decimal exponent worth telling apart; anything beyond is far out
// of the double range either way, and the cap keeps the sums from overflowing.
constexpr long long exponentCap = 1'000'000'000;

} // namespace

ParsedNumber parseNumber(QStringView text, QStringView decimalSeparator)
{
    const auto invalid = [text] {
        return ParsedNumber{0.0, QStringLiteral("'%1' is not a valid floating point value").arg(text)};
    };

    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size && text[pos] == u' ')
        ++pos;

    bool negative = false;
    if (pos < size && (text[pos] == u'+' || text[pos] == u'-'))
        negative = text[pos++] == u'-';

    std::string mantissa;
    readDigits(text, pos, mantissa);
    bool separator = false;
    qsizetype fractionDigits = 0;
    if (!decimalSeparator.isEmpty() && text.mid(pos).startsWith(decimalSeparator)) {
        separator = true;
        pos += decimalSeparator.size();
        fractionDigits = readDigits(text, pos, mantissa);
    }
    if (mantissa.empty() && !separator)
        return invalid();

    long long exponent = 0;
    if (pos < size && (text[pos] == u'E' || text[pos] == u'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < size && (text[pos] == u'+' || text[pos] == u'-'))
            negativeExponent = text[pos++] == u'-';
        if (pos == size || !isDigit(text[pos]))
            return invalid();
        while (pos < size && isDigit(text[pos])) {
            exponent = std::min(exponentCap, exponent * 10 + (text[pos++].unicode() - u'0'));
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (pos < size && text[pos] == u' ')
        ++pos;
    if (pos != size)
        return invalid();

    const double zero = negative ? -0.0 : 0.0;
    // Bring the digits to the form <significant digits> x 10^exponent.
    const std::size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos)
        return {zero, {}};
    mantissa.erase(0, first);
    exponent -= fractionDigits;
    const std::size_t last = mantissa.find_last_not_of('0');
    exponent += static_cast<long long>(mantissa.size() - 1 - last);
    mantissa.resize(last + 1);

    // The value lies in [10^(magnitude-1), 10^magnitude).
    const long long magnitude = static_cast<long long>(mantissa.size()) + exponent;
    const auto overflow = [] { return ParsedNumber{0.0, QStringLiteral("Floating point overflow")}; };
    if (magnitude > std::numeric_limits<double>::max_exponent10 + 1)
        return overflow();
    if (magnitude < std::numeric_limits<double>::min_exponent10 - 20)
        return {zero, {}}; // far below the smallest double: reads as 0

    mantissa += 'e';
    mantissa += std::to_string(exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), value);
    if (error == std::errc::result_out_of_range)
        return magnitude > 0 ? overflow() : ParsedNumber{zero, {}};
    if (error != std::errc() || end != mantissa.data() + mantissa.size())
        return invalid();
    if (std::isinf(value))
        return overflow();
    return {negative ? -value : value, {}};
}

ParsedNumber parseNumber(QStringView text, const QLocale &locale)
{
    return parseNumber(text, locale.decimalPoint());
}

double textToNumber(const QString &text, const QLocale &locale)
{
    const ParsedNumber number = parseNumber(text, locale);
    if (!number.ok())
        throw common::Error(number.error);
    return number.value;
}

QString formatFixed(double value, QStringView decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    // The shortest decimal that reads back as the value: the number as the
    // student would write it, rounded half up from there.
    std::string digits;
    int integerDigits = 0; // the value is 0.<digits> x 10^integerDigits
    if (value != 0.0) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific);
        const std::string text(buffer, result.ptr);
        const std::size_t e = text.find('e');
        for (std::size_t i = 0; i < e; ++i) {
            if (text[i] != '.')
                digits.push_back(text[i]);
        }
        integerDigits = std::stoi(text.substr(e + 1)) + 1;
    }

    // Keep at most 6 significant digits and none below the third decimal.
    const int kept = std::min(6, integerDigits + 3);
    if (kept < 0) {
        digits.clear();
    } else if (digits.size() > std::size_t(kept)) {
        const bool up = digits[std::size_t(kept)] >= '5';
        digits.resize(std::size_t(kept));
        if (up) {
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i > 0) {
                ++digits[i - 1];
            } else {
                digits.insert(digits.begin(), '1');
                ++integerDigits;
            }
        }
    }
    if (digits.find_first_not_of('0') == std::string::npos)
        return QStringLiteral("0").append(decimalSeparator).append(QStringLiteral("000"));

    QString result;
    if (value < 0)
        result += u'-';

    if (integerDigits > 6) {
        // Too long for the fixed form: one digit, the rest, the power of ten.
        digits.erase(digits.find_last_not_of('0') + 1);
        result += QChar::fromLatin1(digits[0]);
        if (digits.size() > 1)
            result.append(decimalSeparator).append(QString::fromLatin1(digits.substr(1)));
        result += QStringLiteral("E%1").arg(integerDigits - 1, 3, 10, QChar(u'0'));
        return result;
    }

    const auto digitAt = [&digits](int index) {
        return index >= 0 && std::size_t(index) < digits.size() ? QChar::fromLatin1(digits[std::size_t(index)])
                                                                 : QChar(u'0');
    };
    if (integerDigits <= 0)
        result += u'0';
    for (int i = 0; i < integerDigits; ++i)
        result += digitAt(i);
    result.append(decimalSeparator);
    for (int i = integerDigits; i < integerDigits + 3; ++i)
        result += digitAt(i);
    return result;
}

QString formatFixed(double value, const QLocale &locale)
{
    return formatFixed(value, locale.decimalPoint());
}

} // namespace weightcase
