// The two encodings the textbook's text files come in: UTF-8, and the
// Windows-1251 of files written on older school machines. One rule tells them
// apart, for quiz files and for texts a student opens alike.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace common {

enum class TextEncoding { Utf8, Windows1251 };

// The UTF-8 byte-order mark, which declares a file UTF-8.
inline constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

// A UTF-8 byte-order mark declares UTF-8: nullopt when the bytes then are not valid UTF-8.
// Without a mark: valid UTF-8 is UTF-8, anything else is read as Windows-1251.
std::optional<TextEncoding> detectEncoding(QByteArrayView bytes);

// The text of the bytes in that encoding; a UTF-8 byte-order mark is dropped.
QString decodeText(QByteArrayView bytes, TextEncoding encoding);

// "UTF-8" or "Windows-1251", as messages and reports name it.
QString encodingName(TextEncoding encoding);

} // namespace common
