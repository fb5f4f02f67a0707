// Encoding detection and decoding: Qt's converters, and a UTF-8 check fast
// enough for a 30 MB quiz.
#include "common/TextEncoding.h"

#include <QStringDecoder>
#include <QtEndian>

namespace common {

namespace {

// The end of the UTF-8 form at p, or null when it is ill-formed or cut off by
// the end of the bytes.
const uchar *formEnd(const uchar *p, const uchar *end)
{
    const uchar lead = *p;
    if (lead < 0x80)
        return p + 1;
    // The second byte's range: no overlong forms (E0 80..9F, F0 80..8F), no
    // surrogates (ED A0..BF), nothing beyond U+10FFFF (F4 90..BF).
    uchar low = 0x80;
    uchar high = 0xBF;
    qsizetype length = 2;
    if (lead >= 0xC2 && lead <= 0xDF) {
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return nullptr; // a stray tail, C0, C1, F5..FF
    }
    if (end - p < length || p[1] < low || p[1] > high)
        return nullptr;
    for (qsizetype i = 2; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return nullptr;
    }
    return p + length;
}

// Qt's own check (QUtf8StringView::isValidUtf8) takes every non-ASCII letter
// one by one: five times as long as reading a Kazakh quiz file. Here ASCII and
// two-byte letters, nearly all of a Kazakh or Russian text, are checked eight
// bytes at a time; only longer forms and faults go one by one. The tests hold
// it to Qt's answer.
bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    // Per byte of a word, in its top bit: whether the byte is a lead of a
    // two-byte form (C2..DF) or a tail (80..BF). The word is well-formed when
    // the tails are the leads moved on by one byte, the last lead's tail
    // being the next word's first byte.
    constexpr quint64 kTop = 0x8080808080808080ULL;
    constexpr quint64 kBits4To1 = 0x1E1E1E1E1E1E1E1EULL;
    constexpr quint64 kNonZero = 0x7F7F7F7F7F7F7F7FULL;
    while (p < end) {
        quint64 carry = 0; // kTop's lowest byte when the last word ended with a lead
        while (end - p >= 8) {
            const quint64 word = qFromLittleEndian<quint64>(p);
            const quint64 top = word & kTop;
            const quint64 bit6 = (word << 1) & kTop;
            const quint64 bit5 = (word << 2) & kTop;
            const quint64 lead = top & bit6;
            const quint64 tail = top ^ lead;
            // Leads of longer forms (E0..FF) have bit 5; C0 and C1 are leads
            // whose bits 4 to 1 are all zero.
            const quint64 someOf4To1 = ((word & kBits4To1) + kNonZero) & kTop;
            if ((lead & (bit5 | ~someOf4To1)) | (tail ^ ((lead << 8) | carry)))
                break;
            carry = lead >> 56;
            p += 8;
        }
        // The word that did not pass, or the last bytes: form by form, from
        // the lead a carried tail belongs to.
        if (carry != 0)
            --p;
        for (const uchar *stop = end - p > 8 ? p + 8 : end; p < stop;) {
            p = formEnd(p, end);
            if (!p)
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<TextEncoding> detectEncoding(QByteArrayView bytes)
{
    const bool valid = isValidUtf8(bytes);
    if (bytes.startsWith(kUtf8ByteOrderMark))
        return valid ? std::optional(TextEncoding::Utf8) : std::nullopt;
    return valid ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    if (bytes.startsWith(kUtf8ByteOrderMark))
        bytes = bytes.sliced(kUtf8ByteOrderMark.size());
    if (encoding == TextEncoding::Utf8)
        return QString::fromUtf8(bytes);
    QStringDecoder windows1251("windows-1251");
    return windows1251(bytes);
}

QString encodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1251");
}

} // namespace common
