// Fuzzes the pound converter's fixed notation on arbitrary doubles: the text
// has exactly three decimals (or is the mantissa-and-power form from 999999.5
// up), and it reads back as the value within the rounding to 6 significant
// digits and 3 decimals.
#include "fuzz/Check.h"

#include "examples/weightcase/Conversions.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A locale's decimal separator may be a point, a comma or the Arabic one.
constexpr int kSeparators = 3;

struct Form
{
    QString separator;
    QString zero;
    // Up to six integer digits without leading zeros, then three decimals.
    QRegularExpression fixed;
    // One digit, at most five more without a trailing zero, a power of
    // three digits.
    QRegularExpression power;
};

const Form &formFor(std::uint8_t selector)
{
    static const auto forms = [] {
        std::array<Form, kSeparators> all;
        const QString separators[kSeparators] = {QStringLiteral("."), QStringLiteral(","), QStringLiteral("\u066B")};
        for (int i = 0; i < kSeparators; ++i) {
            const QString sep = QRegularExpression::escape(separators[i]);
            all[std::size_t(i)] = {separators[i], u'0' + separators[i] + QStringLiteral("000"),
                                   QRegularExpression(QStringLiteral("^-?(0|[1-9][0-9]{0,5})%1[0-9]{3}$").arg(sep)),
                                   QRegularExpression(QStringLiteral("^-?[1-9](%1[0-9]{0,4}[1-9])?E([0-9]{3})$").arg(sep))};
        }
        return all;
    }();
    return forms[selector % kSeparators];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    double value = 0.0;
    if (size < 1 + sizeof value)
        return 0;
    const Form &form = formFor(data[0]);
    const QString &separator = form.separator;
    std::memcpy(&value, data + 1, sizeof value);

    const QString text = weightcase::formatFixed(value, separator);
    if (std::isnan(value)) {
        FUZZ_CHECK(text == QStringLiteral("NAN"), "NaN");
        return 0;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(text == (value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF")), "infinity");
        return 0;
    }

    if (form.fixed.match(text).hasMatch()) {
        FUZZ_CHECK(std::fabs(value) < 999999.5, "fixed form from 999999.5 up");
    } else {
        const QRegularExpressionMatch power = form.power.match(text);
        FUZZ_CHECK(power.hasMatch(), "neither fixed nor power form");
        FUZZ_CHECK(std::fabs(value) >= 999999.5 && power.captured(2).toInt() >= 6, "power form below 999999.5");
    }
    // A value that rounds to zero is written without a sign.
    FUZZ_CHECK(text != u'-' + form.zero, "negative zero");
    FUZZ_CHECK(text.startsWith(u'-') == (value < 0 && text != form.zero), "sign");

    const weightcase::ParsedNumber back = weightcase::parseNumber(text, separator);
    FUZZ_CHECK(back.ok(), "the written number does not read back");
    // Half a unit of the last kept digit: the third decimal, or the sixth
    // significant digit, whichever is coarser.
    const double allowed = std::max(0.0005, 5e-6 * std::fabs(value)) * (1 + 1e-9);
    FUZZ_CHECK(std::fabs(back.value - value) <= allowed, "read back beyond the rounding");
    return 0;
}
