// The text rules of quiz files: how bytes split into lines, and how a numeric
// line converts to an integer. Decoding the lines is common::decodeText's job.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace quiz {

// Numeric lines: leading blanks, an optional sign, then decimal digits or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". Decimal values must fit
// in 32 bits; hexadecimal ones are a 32-bit pattern ("$FFFFFFFF" is -1).
// Anything else (a trailing blank, a tab, an empty line) gives no value.
std::optional<qint32> toInteger(QByteArrayView text);
std::optional<qint32> toInteger(QStringView text);

// The message for a line that is not an integer.
QString notAnIntegerMessage(const QString &text);

// Splits bytes into lines. A line ends at LF (a CR before it is part of the
// line end); a CR elsewhere is dropped; a Ctrl-Z ends the line's text and the
// rest of that line is skipped. A Ctrl-Z at the start of a line ends the quiz
// where a question could begin (atEnd()).
class LineReader
{
public:
    explicit LineReader(QByteArrayView bytes);

    // The next line's text; past the last byte, an empty line. It may share
    // the reader's bytes.
    QByteArray readLine();

    bool pastLastByte() const { return m_pos >= m_bytes.size(); }
    // Past the last byte, or a Ctrl-Z begins the next line.
    bool atEnd() const;
    // Nothing but blanks, tabs and line ends is left: the lines end here, as
    // if those blank lines were not in the file.
    bool onlyBlanksLeft();
    // Nothing but blank lines (blanks and tabs) is left before the end: the
    // last byte, or a line that begins with a Ctrl-Z.
    bool onlyBlankLinesLeft();

    // Where the next line begins in the bytes.
    qsizetype position() const { return m_pos; }
    // Number of the line readLine() returns next, from 1.
    qsizetype lineNumber() const { return m_line; }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    qsizetype m_line = 1;
    qsizetype m_knownContent = -1;  // a byte that is no blank, tab or line end
    qsizetype m_knownNonBlank = -1; // start of a non-blank line found ahead
    bool m_mayHoldCtrlZ = true;
};

} // namespace quiz
