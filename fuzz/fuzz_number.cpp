// Fuzzes the pound converter's text-to-number reading under several decimal
// separators: it must never throw or crash, and what it reads must be what
// the C library reads from the same number written with a point.
#include "fuzz/Check.h"

#include "examples/weightcase/Conversions.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The first byte picks the separator; a locale's may be a point, a comma or
// the Arabic decimal separator.
const QString &separatorFor(std::uint8_t selector)
{
    static const QString separators[] = {QStringLiteral("."), QStringLiteral(","), QStringLiteral("\u066B")};
    return separators[selector % 3];
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

struct Expected
{
    bool number = false; // false: the text is no number
    bool overflow = false;
    double value = 0.0;
};

// The accepted form read step by step: blanks, a sign, digits, the
// separator, digits, an exponent, blanks. The value is strtod's reading of
// the same digits with a point.
Expected reference(const QString &text, const QString &separator)
{
    qsizetype pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && text[pos] == u' ')
            ++pos;
    };
    const auto digits = [&] {
        std::string read;
        while (pos < text.size() && isDigit(text[pos]))
            read += char(text[pos++].unicode());
        return read;
    };
    skipBlanks();
    std::string c = "0";
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        c.insert(0, 1, char(text[pos++].unicode()));
    const std::string integer = digits();
    c += integer;
    bool separated = false;
    if (QStringView(text).sliced(pos).startsWith(separator)) {
        separated = true;
        pos += separator.size();
        c += '.';
        c += digits();
    }
    if (integer.empty() && !separated)
        return {};
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        c += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
            c += char(text[pos++].unicode());
        const std::string exponent = digits();
        if (exponent.empty())
            return {};
        c += exponent;
    }
    skipBlanks();
    if (pos != text.size())
        return {};
    const double value = std::strtod(c.c_str(), nullptr);
    if (std::isinf(value))
        return {true, true, 0.0};
    return {true, false, value};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString &separator = separatorFor(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const weightcase::ParsedNumber parsed = weightcase::parseNumber(text, separator);
    const Expected expected = reference(text, separator);
    if (!expected.number) {
        FUZZ_CHECK(!parsed.ok(), "read a number from a text that is none");
        FUZZ_CHECK(parsed.error == QStringLiteral("'%1' is not a valid floating point value").arg(text),
                   "wrong message for a text that is no number");
    } else if (expected.overflow) {
        FUZZ_CHECK(parsed.error == QStringLiteral("Floating point overflow"), "overflow not reported");
    } else {
        FUZZ_CHECK(parsed.ok(), "a number was refused");
        FUZZ_CHECK(std::isfinite(parsed.value), "a number read as infinite or NaN");
        FUZZ_CHECK(parsed.value == expected.value, "value differs from strtod");
        FUZZ_CHECK(std::signbit(parsed.value) == std::signbit(expected.value), "sign of zero differs");
    }
    return 0;
}
