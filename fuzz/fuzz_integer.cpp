// Fuzzes the quiz's text-to-integer conversion: both overloads (file bytes
// and typed text) must agree with each other and with a plain reference
// reading of the accepted forms, and a value must read back from its
// decimal form.
#include "fuzz/Check.h"

#include "quiz/QuizText.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool isDecimal(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isHex(char16_t c)
{
    return isDecimal(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Blanks, a sign, then decimal digits within the 32-bit range, or up to
// eight significant hexadecimal digits after "$", "x", "X", "0x" or "0X",
// read as a bit pattern. Written for clarity, not speed.
std::optional<qint32> reference(std::u16string s)
{
    const std::size_t start = s.find_first_not_of(u' ');
    if (start == std::string::npos)
        return std::nullopt;
    s.erase(0, start);
    bool negative = false;
    if (s[0] == u'+' || s[0] == u'-') {
        negative = s[0] == u'-';
        s.erase(0, 1);
    }
    bool hex = false;
    for (const char *prefix : {"0x", "0X", "$", "x", "X"}) {
        const std::size_t n = std::char_traits<char>::length(prefix);
        if (s.size() >= n && std::equal(prefix, prefix + n, s.begin())) {
            hex = true;
            s.erase(0, n);
            break;
        }
    }
    if (s.empty())
        return std::nullopt;
    for (const char16_t c : s) {
        if (hex ? !isHex(c) : !isDecimal(c))
            return std::nullopt;
    }
    const std::size_t firstSignificant = s.find_first_not_of(u'0');
    const std::size_t significant = firstSignificant == std::string::npos ? 0 : s.size() - firstSignificant;
    if (significant > (hex ? 8u : 10u))
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = s.size() - significant; i < s.size(); ++i) {
        const char16_t c = s[i];
        const int digit = isDecimal(c) ? int(c - u'0') : (int(c | 0x20) - 'a' + 10);
        value = value * (hex ? 16 : 10) + std::uint64_t(digit);
    }
    if (hex)
        return qint32(std::uint32_t(negative ? 0 - value : value));
    if (negative)
        return value <= 0x80000000u ? std::optional<qint32>(qint32(-std::int64_t(value))) : std::nullopt;
    return value <= 0x7FFFFFFFu ? std::optional<qint32>(qint32(value)) : std::nullopt;
}

void checkReadsBack(qint32 value)
{
    const QString decimal = QString::number(value);
    FUZZ_CHECK(quiz::toInteger(QStringView(decimal)) == value, "decimal form does not read back");
    FUZZ_CHECK(quiz::toInteger(decimal.toLatin1()) == value, "decimal bytes do not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes as a file line, and the same bytes as Latin-1 text.
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<qint32> fromBytes = quiz::toInteger(bytes);
    FUZZ_CHECK(fromBytes == reference(std::u16string(data, data + size)), "bytes differ from the reference");
    const QString latin1 = QString::fromLatin1(bytes);
    FUZZ_CHECK(quiz::toInteger(QStringView(latin1)) == fromBytes, "text differs from bytes");
    if (fromBytes)
        checkReadsBack(*fromBytes);

    // The bytes as UTF-16 text: letters beyond Latin-1 (full-width digits,
    // a digit plus 256) are no digits.
    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * sizeof(char16_t));
    const std::optional<qint32> fromText = quiz::toInteger(QStringView(text.data(), qsizetype(text.size())));
    FUZZ_CHECK(fromText == reference(text), "UTF-16 text differs from the reference");
    if (fromText)
        checkReadsBack(*fromText);
    return 0;
}
