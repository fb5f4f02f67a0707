// Line splitting and integer conversion of quiz files.
#include "quiz/QuizText.h"

#include <cstring>

namespace quiz {

namespace {

constexpr char kCtrlZ = '\x1A';

template<typename Char>
int hexDigit(Char c)
{
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 'a' && c <= 'f')
        return int(c - 'a') + 10;
    if (c >= 'A' && c <= 'F')
        return int(c - 'A') + 10;
    return -1;
}

// Reads in a fixed order: blanks, sign, prefix, digits. "  -$10" gives -16. The text need not end
// in a zero, since each access is checked against n.
template<typename Char>
std::optional<qint32> convert(const Char *p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && p[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (p[i] == '+' || p[i] == '-')) {
        negative = p[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && (p[i] == '$' || p[i] == 'x' || p[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && p[i] == '0' && (p[i + 1] == 'x' || p[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Nothing follows the sign or prefix: "", "-" and "$" give no value, not 0.
    if (i == n)
        return std::nullopt;

    if (hex) {
        quint32 value = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const int digit = hexDigit(p[i]);
            if (digit < 0)
                return std::nullopt;
            // Leading zeros are not counted, so "$00000000FF" is 255. Eight significant digits
            // fill the 32 bits; a ninth is refused before it could push bits out.
            if (significant > 0 || digit != 0)
                ++significant;
            if (significant > 8)
                return std::nullopt;
            value = value * 16 + quint32(digit);
        }
        // The digits are a bit pattern; a sign negates the pattern.
        return qint32(negative ? 0u - value : value);
    }

    quint64 value = 0;
    for (; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return std::nullopt;
        value = value * 10 + quint64(p[i] - '0');
        // Checked after each digit, so the value stays small enough that the next step cannot
        // overflow, however long the line. The limit is one above the largest qint32 to let
        // "-2147483648" through; without the minus, that number is refused below.
        if (value > quint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        return qint32(-qint64(value));
    if (value > quint64(0x7FFFFFFF))
        return std::nullopt;
    return qint32(value);
}

bool isBlankOrLineEnd(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::optional<qint32> toInteger(QByteArrayView text)
{
    return convert(reinterpret_cast<const uchar *>(text.data()), text.size());
}

std::optional<qint32> toInteger(QStringView text)
{
    return convert(text.utf16(), text.size());
}

QString notAnIntegerMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

LineReader::LineReader(QByteArrayView bytes)
    // Most files hold no Ctrl-Z: one search spares a search in every line.
    : m_bytes(bytes), m_mayHoldCtrlZ(bytes.contains(kCtrlZ))
{
}

QByteArray LineReader::readLine()
{
    ++m_line;
    const qsizetype size = m_bytes.size();
    if (m_pos >= size)
        return {};
    const char *data = m_bytes.data();
    const char *start = data + m_pos;
    const auto *lineFeed = static_cast<const char *>(std::memchr(start, '\n', std::size_t(size - m_pos)));
    const char *end = lineFeed ? lineFeed : data + size;
    // Set from the line feed before any Ctrl-Z shortens the line, so the rest of that line is
    // skipped: "ab", Ctrl-Z, "cd", LF, "ef" gives "ab" and then "ef".
    m_pos = lineFeed ? lineFeed - data + 1 : size;
    if (m_mayHoldCtrlZ) {
        if (const auto *ctrlZ = static_cast<const char *>(std::memchr(start, kCtrlZ, std::size_t(end - start))))
            end = ctrlZ;
    }
    // Every CR is dropped; those that end the line (CR LF) cost no copy.
    while (end > start && end[-1] == '\r')
        --end;
    // No copy is made: the line is valid only as long as the reader's bytes are. Removing an inner
    // CR gives the line its own copy and leaves those bytes unchanged.
    QByteArray line = QByteArray::fromRawData(start, end - start);
    if (std::memchr(start, '\r', std::size_t(end - start)))
        line.removeIf([](char c) { return c == '\r'; });
    return line;
}

bool LineReader::atEnd() const
{
    return pastLastByte() || m_bytes[m_pos] == kCtrlZ;
}

bool LineReader::onlyBlanksLeft()
{
    if (m_pos <= m_knownContent)
        return false;
    for (qsizetype i = m_pos; i < m_bytes.size(); ++i) {
        if (!isBlankOrLineEnd(m_bytes[i])) {
            // The position only moves forward, so this byte answers every later call until it is
            // passed, and a long run of blank lines is not scanned again for each line.
            m_knownContent = i;
            return false;
        }
    }
    return true;
}

bool LineReader::onlyBlankLinesLeft()
{
    if (m_pos <= m_knownNonBlank)
        return false;
    // Looks ahead with a copy, which leaves this reader's position and line number alone. A line
    // of blanks followed by a Ctrl-Z counts as blank, since its text ends at the Ctrl-Z.
    LineReader ahead = *this;
    while (!ahead.atEnd()) {
        const qsizetype lineStart = ahead.m_pos;
        const QByteArray line = ahead.readLine();
        for (const char c : line) {
            if (c != ' ' && c != '\t') {
                m_knownNonBlank = lineStart;
                return false;
            }
        }
    }
    return true;
}

} // namespace quiz
