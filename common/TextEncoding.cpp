// Encoding detection and decoding with Qt's own UTF-8 check and converters.
#include "common/TextEncoding.h"

#include <QStringDecoder>
#include <QUtf8StringView>

namespace common {

std::optional<TextEncoding> detectEncoding(QByteArrayView bytes)
{
    const bool valid = QUtf8StringView(bytes).isValidUtf8();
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
