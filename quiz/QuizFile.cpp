// The quiz file reader: line rules, integer conversion, encoding detection,
// and the whole-file check, made in one pass as the file is read, that leaves
// the question texts in the file's bytes until a question is shown.
#include "QuizFile.h"

#include "common/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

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
    if (i == n)
        return std::nullopt;

    if (hex) {
        quint32 value = 0;
        int significant = 0;
        for (; i < n; ++i) {
            const int digit = hexDigit(p[i]);
            if (digit < 0)
                return std::nullopt;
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
        if (value > quint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        return qint32(-qint64(value));
    if (value > quint64(0x7FFFFFFF))
        return std::nullopt;
    return qint32(value);
}

bool isBlank(QByteArrayView line)
{
    for (const char c : line) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

// Long garbage lines (a binary file) are cut in messages.
QString quoted(const QString &text)
{
    constexpr qsizetype kShown = 60;
    if (text.size() <= kShown)
        return text;
    return text.left(kShown) + u'…';
}

const QString &headerItem(int index)
{
    static const std::array<QString, 9> items = {
        QStringLiteral("название теста"),
        QStringLiteral("текст оценки 1"), QStringLiteral("порог оценки 1"),
        QStringLiteral("текст оценки 2"), QStringLiteral("порог оценки 2"),
        QStringLiteral("текст оценки 3"), QStringLiteral("порог оценки 3"),
        QStringLiteral("текст оценки 4"), QStringLiteral("порог оценки 4"),
    };
    return items[std::size_t(index)];
}

const QString &blockItem(int index)
{
    static const std::array<QString, 7> items = {
        QStringLiteral("текст вопроса"),
        QStringLiteral("ответ 1"), QStringLiteral("балл за ответ 1"),
        QStringLiteral("ответ 2"), QStringLiteral("балл за ответ 2"),
        QStringLiteral("ответ 3"), QStringLiteral("балл за ответ 3"),
    };
    return items[std::size_t(index)];
}

} // namespace

namespace {

// UTF-8 well-formedness, checked piece by piece as a file is read. Most quiz
// text is ASCII and two-byte letters (Kazakh and Russian), which are checked
// eight bytes at a time; three- and four-byte forms go one by one.
class Utf8Check
{
public:
    void feed(QByteArrayView bytes);
    // After the last piece: the pieces together are well-formed.
    bool valid() const { return m_valid && m_pendingSize == 0; }
    bool ascii() const { return m_ascii; }

private:
    // Returns where a form cut by the end of the bytes begins, the end when
    // there is none, or null at the first ill-formed one.
    const uchar *scan(const uchar *p, const uchar *end);
    const uchar *scanOne(const uchar *p, const uchar *end);

    bool m_valid = true;
    bool m_ascii = true;
    std::array<uchar, 4> m_pending {}; // a sequence cut by the end of the last piece
    int m_pendingSize = 0;
};

int sequenceLength(uchar lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// The end of the form at p; p itself when the bytes end inside it; null when
// it is ill-formed.
const uchar *Utf8Check::scanOne(const uchar *p, const uchar *end)
{
    const auto isTail = [](uchar c) { return (c & 0xC0) == 0x80; };
    const uchar lead = *p;
    if (lead < 0x80)
        return p + 1;
    m_ascii = false;
    // The second byte's range: no overlong forms (E0 80..9F, F0 80..8F), no
    // surrogates (ED A0..BF), nothing beyond U+10FFFF (F4 90..BF).
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return nullptr; // a stray tail, C0, C1, F5..FF
    }
    const qsizetype length = sequenceLength(lead);
    const qsizetype present = std::min(length, qsizetype(end - p));
    for (qsizetype i = 1; i < present; ++i) {
        if (i == 1 ? (p[1] < low || p[1] > high) : !isTail(p[i]))
            return nullptr;
    }
    return present < length ? p : p + length;
}

const uchar *Utf8Check::scan(const uchar *p, const uchar *end)
{
    // Per byte of a word, in its top bit: whether the byte is a lead of a
    // two-byte form (C2..DF) or a tail (80..BF). The word is well-formed when
    // each tail follows a lead and each lead precedes a tail, i.e. the tails
    // are the leads moved on by one byte, the last lead's tail in the next
    // word. Anything else (longer forms, faults) goes to scanOne().
    constexpr quint64 kTop = 0x8080808080808080ULL;
    constexpr quint64 kBits4To1 = 0x1E1E1E1E1E1E1E1EULL;
    constexpr quint64 kNonZero = 0x7F7F7F7F7F7F7F7FULL;
    quint64 carry = 0; // kTop's lowest byte when the last word ended with a lead
    quint64 seen = 0;  // the top bits of every word passed
    while (p < end) {
        // One test per word, no branch per kind of byte: mixed Latin and
        // Cyrillic text would keep mispredicting them.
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
            seen |= top;
            carry = lead >> 56;
            p += 8;
        }
        m_ascii = m_ascii && seen == 0;
        // The word that did not pass, or the last bytes: one form at a time,
        // from the lead a carried tail belongs to.
        if (carry != 0) {
            --p;
            carry = 0;
        }
        const uchar *stop = end - p > 8 ? p + 8 : end;
        while (p < stop) {
            const uchar *next = scanOne(p, end);
            if (next == nullptr || next == p)
                return next;
            p = next;
        }
    }
    return end;
}

void Utf8Check::feed(QByteArrayView bytes)
{
    if (!m_valid || bytes.isEmpty())
        return;
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *end = p + bytes.size();
    if (m_pendingSize > 0) {
        const int length = sequenceLength(m_pending[0]);
        while (m_pendingSize < length && p < end)
            m_pending[std::size_t(m_pendingSize++)] = *p++;
        if (m_pendingSize < length)
            return;
        m_pendingSize = 0;
        if (scan(m_pending.data(), m_pending.data() + length) != m_pending.data() + length) {
            m_valid = false;
            return;
        }
    }
    const uchar *stop = scan(p, end);
    if (stop == nullptr) {
        m_valid = false;
        return;
    }
    m_pendingSize = int(end - stop);
    std::memcpy(m_pending.data(), stop, std::size_t(m_pendingSize));
}

bool isRawBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A line of the input as bytes of its own, CRs dropped, at most `limit` kept.
QByteArray ownLine(QByteArrayView line, qsizetype limit = std::numeric_limits<qsizetype>::max())
{
    QByteArray own = LineReader::lineAt(line, {0, line.size()});
    own.detach(); // it may still share the input's buffer
    return own.size() > limit ? own.left(limit) : own;
}

quint32 blockHash(QByteArrayView bytes)
{
    const quint64 hash = qHashBits(bytes.data(), std::size_t(bytes.size()));
    return quint32(hash ^ (hash >> 32));
}

// The quiz's bytes as the parser walks through them, line by line: either all
// in memory, or a file read through a buffer that holds only what is still
// needed (the block being read, and any blank lines being looked past). A
// large file then costs neither its size in memory nor the page faults of a
// fresh copy, which on a virtual machine cost many times the reading itself.
// Every byte read is checked for UTF-8 on its way in.
class QuizInput
{
public:
    // Bytes already in memory; they are kept.
    explicit QuizInput(QByteArray bytes) : m_buffer(std::move(bytes)), m_filled(m_buffer.size()), m_keepAll(true)
    {
        m_atFileEnd = true;
        took(0, m_filled);
        skipByteOrderMark();
    }

    // A file from its start; `keepAll` keeps every byte for takeBytes().
    QuizInput(QIODevice *device, qint64 expectedSize, bool keepAll) : m_device(device), m_keepAll(keepAll)
    {
        m_buffer.resize(keepAll ? expectedSize + 1 : kBufferSize);
        skipByteOrderMark();
    }

    bool readFailed() const { return m_readFailed; }
    bool tooLarge() const { return m_tooLarge; }
    bool startsWithByteOrderMark() const { return m_byteOrderMark; }
    const Utf8Check &utf8() const { return m_utf8; }
    bool mayHoldCtrlZ() const { return m_sawCtrlZ; }

    qint64 position() const { return m_pos; }
    qsizetype lineNumber() const { return m_line; }

    // Bytes before this place are no longer needed.
    void release(qint64 before) { m_releasedBefore = before; }

    // True when nothing but blanks, tabs and line ends is left: the lines of
    // the quiz end here, as if those blank lines were not in the file.
    bool pastLastByte() { return blankToEnd(m_pos); }

    // The quiz ends here: past the last byte, or a Ctrl-Z begins the line.
    bool atEnd() { return pastLastByte() || *at(m_pos) == kCtrlZ; }

    // True when nothing but blank lines (blanks and tabs) is left before the
    // end of the quiz.
    bool onlyBlankLinesLeft()
    {
        if (m_pos <= m_knownNonBlank)
            return false;
        for (qint64 ahead = m_pos; !blankToEnd(ahead) && *at(ahead) != kCtrlZ;) {
            const Line line = lineAt(ahead);
            const char *text = at(line.start);
            for (qsizetype i = 0; i < line.length; ++i) {
                if (text[i] != ' ' && text[i] != '\t' && text[i] != '\r') {
                    m_knownNonBlank = ahead;
                    return false;
                }
            }
            ahead = line.next;
        }
        return true;
    }

    // The next line's text, CRs still in it; the view lasts until the input
    // is asked for anything else.
    QByteArrayView readLine()
    {
        ++m_line;
        if (pastLastByte())
            return {};
        const Line line = lineAt(m_pos);
        m_pos = line.next;
        return {at(line.start), line.length};
    }

    // The bytes from `from` (not yet released) to where the next line begins.
    QByteArrayView bytesBefore(qint64 from) const { return {at(from), qsizetype(m_pos - from)}; }

    // Reads to the end of the file, so that its every byte is checked; the
    // lines are done with, and what is read is dropped unless all is kept.
    void readToEnd()
    {
        do {
            m_pos = bufferEnd();
            m_releasedBefore = m_pos;
        } while (more());
    }

    // All the bytes, when they were kept.
    QByteArray takeBytes()
    {
        m_buffer.resize(m_filled);
        return std::move(m_buffer);
    }

private:
    static constexpr qsizetype kBufferSize = 256 * 1024;
    static constexpr qsizetype kLeastRead = 64 * 1024;

    // A line's text (CRs still in it) and where the line after it begins.
    struct Line
    {
        qint64 start = 0;
        qsizetype length = 0;
        qint64 next = 0;
    };

    const char *at(qint64 position) const { return m_buffer.constData() + (position - m_bufferStart); }
    qint64 positionOf(const char *p) const { return m_bufferStart + (p - m_buffer.constData()); }
    qint64 bufferEnd() const { return m_bufferStart + m_filled; }

    // Another piece of the file into the buffer, after dropping the released
    // bytes; false at the end of the file.
    bool more()
    {
        if (m_atFileEnd)
            return false;
        if (!m_keepAll) {
            const qsizetype dropped = qsizetype(std::min(m_releasedBefore, m_pos) - m_bufferStart);
            if (dropped > 0) {
                std::memmove(m_buffer.data(), m_buffer.constData() + dropped, std::size_t(m_filled - dropped));
                m_filled -= dropped;
                m_bufferStart += dropped;
            }
        }
        // A line longer than the buffer makes it grow.
        if (m_buffer.size() - m_filled < (m_keepAll ? 1 : kLeastRead))
            m_buffer.resize(std::max(m_buffer.size() * 2, m_filled + kLeastRead));
        const qint64 got = m_device->read(m_buffer.data() + m_filled, m_buffer.size() - m_filled);
        if (got <= 0) {
            m_readFailed = got < 0;
            m_atFileEnd = true;
            return false;
        }
        took(m_filled, qsizetype(got));
        m_filled += qsizetype(got);
        if (bufferEnd() > kMaxFileSize) {
            m_tooLarge = true; // a file that grew since its size was taken
            m_atFileEnd = true;
        }
        return true;
    }

    void took(qsizetype offset, qsizetype size)
    {
        const QByteArrayView piece(m_buffer.constData() + offset, size);
        m_utf8.feed(piece);
        m_sawCtrlZ = m_sawCtrlZ || piece.contains(kCtrlZ);
    }

    void skipByteOrderMark()
    {
        while (m_filled < kUtf8Bom.size() && more()) { }
        m_byteOrderMark = QByteArrayView(m_buffer.constData(), m_filled).startsWith(kUtf8Bom);
        if (m_byteOrderMark)
            m_pos = kUtf8Bom.size();
        m_releasedBefore = m_pos;
    }

    // Whether only blanks, tabs and line ends follow `from`; the blank run
    // stays in the buffer until the answer is known.
    bool blankToEnd(qint64 from)
    {
        if (from <= m_knownContent)
            return false;
        for (qint64 checked = from;;) {
            for (const char *p = at(checked), *end = at(bufferEnd()); p < end; ++p) {
                if (!isRawBlank(*p)) {
                    m_knownContent = positionOf(p);
                    return false;
                }
            }
            checked = bufferEnd();
            if (!more())
                return true;
        }
    }

    // The line beginning at `from`, read into the buffer whole. Its text ends
    // at LF or at a Ctrl-Z; the line itself ends after the LF.
    Line lineAt(qint64 from)
    {
        qint64 searched = from;
        const char *lineFeed = nullptr;
        while (!(lineFeed = static_cast<const char *>(
                     std::memchr(at(searched), '\n', std::size_t(bufferEnd() - searched))))) {
            searched = bufferEnd();
            if (!more())
                break;
        }
        const qint64 textEnd = lineFeed ? positionOf(lineFeed) : bufferEnd();
        Line line {from, qsizetype(textEnd - from), lineFeed ? textEnd + 1 : textEnd};
        if (m_sawCtrlZ) {
            if (const auto *ctrlZ = static_cast<const char *>(std::memchr(at(from), kCtrlZ, std::size_t(line.length))))
                line.length = ctrlZ - at(from);
        }
        return line;
    }

    QIODevice *m_device = nullptr;
    QByteArray m_buffer;       // bytes from m_bufferStart of the file; m_filled of them read
    qint64 m_bufferStart = 0;
    qsizetype m_filled = 0;
    qint64 m_releasedBefore = 0;
    qint64 m_pos = 0;          // where the next line begins
    qsizetype m_line = 1;
    qint64 m_knownContent = -1;  // a byte that is no blank, tab or line end
    qint64 m_knownNonBlank = -1; // start of a non-blank line found ahead
    bool m_keepAll = false;
    bool m_atFileEnd = false;
    bool m_readFailed = false;
    bool m_tooLarge = false;
    bool m_byteOrderMark = false;
    bool m_sawCtrlZ = false;
    Utf8Check m_utf8;
};

} // namespace

// Reads the file in order, as the runner used to read it question by
// question, but all at once and noting every fault instead of stopping. The
// encoding is known only once every byte has been read, so texts and messages
// that quote the file keep its bytes until then.
class QuizParser
{
public:
    explicit QuizParser(QuizInput &input) : m_input(input) { }

    // `file`: where the questions are read back from, when the input keeps
    // no bytes.
    ParseResult run(std::shared_ptr<QFile> file)
    {
        m_hashBlocks = file != nullptr;
        if (m_input.pastLastByte()) {
            problem(1, QStringLiteral("файл пуст: в нём нет ни названия теста, ни оценок"));
        } else if (readHeader()) {
            while (!m_input.atEnd() && !m_input.onlyBlankLinesLeft()) {
                if (!readBlock())
                    break;
            }
        }
        m_input.readToEnd();
        if (m_input.readFailed() || m_input.tooLarge())
            return {};

        Quiz &quiz = m_result.quiz;
        quiz.m_mayHoldCtrlZ = m_input.mayHoldCtrlZ();
        quiz.encoding = m_input.startsWithByteOrderMark() || m_input.utf8().valid()
                          ? Encoding::Utf8
                          : Encoding::Windows1251;
        quiz.title = common::decodeText(m_headerTexts[0], quiz.encoding);
        for (std::size_t i = 0; i < 4; ++i)
            quiz.GradeText[i] = common::decodeText(m_headerTexts[i + 1], quiz.encoding);
        for (const auto &[index, text] : m_quotedLines)
            m_result.problems[index].message = notAnIntegerMessage(quoted(common::decodeText(text, quiz.encoding)));
        // A faulty quiz keeps its source too: its sound questions can still be
        // read, as from a quiz kept in memory.
        if (!file)
            quiz.m_bytes = m_input.takeBytes();
        else
            quiz.m_file = std::move(file);
        return std::move(m_result);
    }

private:
    bool readHeader()
    {
        Quiz &quiz = m_result.quiz;
        int item = 0;
        auto missing = [&] {
            problem(m_input.lineNumber(),
                    QStringLiteral("файл кончается внутри заголовка теста: нет строки «%1»").arg(headerItem(item)));
            return false;
        };
        if (!text(&m_headerTexts[0]))
            return missing();
        for (std::size_t i = 0; i < 4; ++i) {
            ++item;
            if (!text(&m_headerTexts[i + 1]))
                return missing();
            ++item;
            if (!number(quiz.GradeThreshold[i]))
                return missing();
        }
        return true;
    }

    // The block is only checked here; Quiz::question() reads its lines again
    // when the question is shown.
    bool readBlock()
    {
        const qsizetype start = m_input.lineNumber();
        const qint64 position = m_input.position();
        m_input.release(position);
        int item = 0;
        auto missing = [&] {
            problem(m_input.lineNumber(),
                    QStringLiteral("файл кончается внутри вопроса %1 (он начат в строке %2): нет строки «%3»")
                        .arg(m_result.quiz.m_blockStarts.size() + 1)
                        .arg(start)
                        .arg(blockItem(item)));
            return false;
        };
        if (!text())
            return missing();
        for (std::size_t answer = 0; answer < 3; ++answer) {
            ++item;
            if (!text())
                return missing();
            ++item;
            qint32 score = 0;
            if (!number(score))
                return missing();
        }
        Quiz &quiz = m_result.quiz;
        quiz.m_blockStarts.append(position);
        if (m_hashBlocks)
            quiz.m_blockHashes.append(blockHash(m_input.bytesBefore(position)));
        quiz.m_blocksEnd = m_input.position();
        return true;
    }

    // Both return false when the file has already ended.
    bool text(QByteArray *into = nullptr)
    {
        if (m_input.pastLastByte())
            return false;
        const QByteArrayView line = m_input.readLine();
        if (into)
            *into = ownLine(line);
        return true;
    }

    bool number(qint32 &into)
    {
        if (m_input.pastLastByte())
            return false;
        const qsizetype line = m_input.lineNumber();
        const QByteArrayView bytes = m_input.readLine();
        if (const auto value = toInteger(LineReader::lineAt(bytes, {0, bytes.size()}))) {
            into = *value;
        } else {
            // Enough bytes for more than the 60 characters the message shows.
            if (m_result.problems.size() < kMaxProblems)
                m_quotedLines.append({m_result.problems.size(), ownLine(bytes, kQuotedBytes)});
            problem(line, QString());
        }
        return true;
    }

    void problem(qsizetype line, QString message)
    {
        if (m_result.problems.size() < kMaxProblems)
            m_result.problems.append({line, std::move(message)});
        ++m_result.problemCount;
    }

    static constexpr qsizetype kQuotedBytes = 1024;

    QuizInput &m_input;
    ParseResult m_result;
    std::array<QByteArray, 5> m_headerTexts; // the title and the grades' texts
    QList<std::pair<qsizetype, QByteArray>> m_quotedLines; // problems that quote their line
    bool m_hashBlocks = false;
};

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

bool LineReader::atEnd() const
{
    return m_pos >= m_bytes.size() || m_bytes[m_pos] == kCtrlZ;
}

LineReader::Span LineReader::readSpan()
{
    ++m_line;
    const qsizetype size = m_bytes.size();
    if (m_pos >= size)
        return {size, 0};
    const char *data = m_bytes.data();
    const char *start = data + m_pos;
    const auto *lineFeed = static_cast<const char *>(std::memchr(start, '\n', std::size_t(size - m_pos)));
    const char *end = lineFeed ? lineFeed : data + size;
    m_pos = lineFeed ? lineFeed - data + 1 : size;
    if (m_mayHoldCtrlZ) {
        if (const auto *ctrlZ = static_cast<const char *>(std::memchr(start, kCtrlZ, std::size_t(end - start))))
            end = ctrlZ;
    }
    return {start - data, end - start};
}

QByteArray LineReader::lineAt(QByteArrayView bytes, Span span)
{
    const char *start = bytes.data() + span.start;
    QByteArray line = QByteArray::fromRawData(start, span.length);
    if (std::memchr(start, '\r', std::size_t(span.length)))
        line.removeIf([](char c) { return c == '\r'; });
    return line;
}

QByteArray LineReader::readLine()
{
    return lineAt(m_bytes, readSpan());
}

bool LineReader::onlyBlankLinesLeft()
{
    if (m_pos <= m_knownNonBlank)
        return false;
    LineReader ahead = *this;
    while (!ahead.atEnd()) {
        const qsizetype lineStart = ahead.m_pos;
        // Most lines begin with a letter: no need to read them whole.
        const char first = m_bytes[lineStart];
        if (first != ' ' && first != '\t' && first != '\r' && first != '\n') {
            m_knownNonBlank = lineStart;
            return false;
        }
        if (!isBlank(ahead.readLine())) {
            m_knownNonBlank = lineStart;
            return false;
        }
    }
    return true;
}

qsizetype gradeFor(const Quiz &quiz, qint64 total)
{
    for (qsizetype i = 0; i < 3; ++i) {
        if (quiz.GradeThreshold[std::size_t(i)] <= total)
            return i;
    }
    return 3;
}

ParseResult parseQuiz(QByteArray bytes)
{
    QuizInput input(std::move(bytes));
    return QuizParser(input).run(nullptr);
}

QString fileAccessFailure(const QString &path)
{
    return QStringLiteral("Ошибка обращения к файлу теста: ") + path;
}

QByteArrayView Quiz::blockBytes(qsizetype index, QByteArray &readBack) const
{
    const qint64 start = m_blockStarts.at(index);
    const qint64 end = index + 1 < m_blockStarts.size() ? m_blockStarts.at(index + 1) : m_blocksEnd;
    if (!m_file)
        return QByteArrayView(m_bytes).sliced(qsizetype(start), qsizetype(end - start));
    // The file may have been changed or cut short since it was checked: only
    // the very bytes that were checked make a question.
    if (m_file->seek(start))
        readBack = m_file->read(end - start);
    if (readBack.size() != end - start || blockHash(readBack) != m_blockHashes.at(index))
        throw common::Error(fileAccessFailure(m_file->fileName()));
    return readBack;
}

Question Quiz::question(qsizetype index) const
{
    QByteArray readBack;
    const QByteArrayView lines = blockBytes(index, readBack);
    LineReader reader(lines, m_mayHoldCtrlZ);
    const auto nextLine = [&] { return LineReader::lineAt(lines, reader.readSpan()); };
    Question question;
    question.text = common::decodeText(nextLine(), encoding);
    for (Answer &answer : question.answers) {
        answer.text = common::decodeText(nextLine(), encoding);
        // The very bytes whose scores were all found sound when the file was read.
        answer.score = toInteger(nextLine()).value_or(0);
    }
    return question;
}

QList<Question> Quiz::questions() const
{
    QList<Question> all;
    all.reserve(questionCount());
    for (qsizetype i = 0; i < questionCount(); ++i)
        all.append(question(i));
    return all;
}

LoadResult loadQuizFile(const QString &path)
{
    LoadResult result;
    // Only a plain file is a quiz: a pipe would keep the runner waiting, a
    // device would never end.
    if (!QFileInfo(path).isFile())
        return result;
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return result;

    const auto tooLarge = [&] {
        result.readable = true;
        result.parsed.problems.append({0, QStringLiteral("файл больше %1 МБ: это не файл теста")
                                              .arg(kMaxFileSize / (1024 * 1024))});
        result.parsed.problemCount = 1;
        return result;
    };
    const qint64 size = file->size();
    if (size > kMaxFileSize)
        return tooLarge();
    const bool keep = size <= kKeptFileSize;
    QuizInput input(file.get(), size, keep);
    ParseResult parsed = QuizParser(input).run(keep ? nullptr : file);
    if (input.readFailed())
        return result;
    if (input.tooLarge())
        return tooLarge();
    result.readable = true;
    result.parsed = std::move(parsed);
    return result;
}

} // namespace quiz
