// The quiz file reader: line rules, integer conversion, encoding detection,
// and the whole-file check that leaves the question texts in the file's bytes.
#include "QuizFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <bit>
#include <cstring>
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

// Windows-1251 from 0x80 up; 0x98 is unassigned.
constexpr char16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

// Whole blank lines at the very end go; the last line with anything on it
// keeps its own line end.
QByteArrayView withoutTrailingBlankLines(QByteArrayView bytes)
{
    qsizetype last = bytes.size() - 1;
    while (last >= 0 && (bytes[last] == ' ' || bytes[last] == '\t' || bytes[last] == '\r' || bytes[last] == '\n'))
        --last;
    if (last < 0)
        return bytes.first(0);
    const qsizetype lineEnd = bytes.indexOf('\n', last);
    return lineEnd < 0 ? bytes : bytes.first(lineEnd + 1);
}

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

// Reads the file in order, as the runner used to read it question by
// question, but all at once and noting every fault instead of stopping.
class QuizParser
{
public:
    // The quiz keeps the bytes; base and length give its lines within them.
    QuizParser(QByteArray bytes, qsizetype base, qsizetype length, Encoding encoding)
    {
        Quiz &quiz = m_result.quiz;
        quiz.m_bytes = std::move(bytes);
        quiz.encoding = encoding;
        quiz.m_lines = QByteArrayView(std::as_const(quiz.m_bytes)).sliced(base, length);
        quiz.m_mayHoldCtrlZ = quiz.m_lines.contains(kCtrlZ);
        m_reader = LineReader(quiz.m_lines, quiz.m_mayHoldCtrlZ);
    }

    ParseResult run()
    {
        if (m_reader.pastLastByte()) {
            problem(1, QStringLiteral("файл пуст: в нём нет ни названия теста, ни оценок"));
            return std::move(m_result);
        }
        if (!readHeader())
            return std::move(m_result);
        while (!m_reader.atEnd() && !m_reader.onlyBlankLinesLeft()) {
            Quiz::Block block;
            if (!readBlock(block))
                break;
            m_result.quiz.m_blocks.append(block);
        }
        return std::move(m_result);
    }

private:
    bool readHeader()
    {
        Quiz &quiz = m_result.quiz;
        int item = 0;
        auto missing = [&] {
            problem(m_reader.lineNumber(),
                    QStringLiteral("файл кончается внутри заголовка теста: нет строки «%1»").arg(headerItem(item)));
            return false;
        };
        if (!text(&quiz.title))
            return missing();
        for (std::size_t i = 0; i < 4; ++i) {
            ++item;
            if (!text(&quiz.GradeText[i]))
                return missing();
            ++item;
            if (!number(quiz.GradeThreshold[i]))
                return missing();
        }
        return true;
    }

    // The block's texts are only passed over here; Quiz::question() reads
    // them again when the question is shown.
    bool readBlock(Quiz::Block &block)
    {
        const qsizetype start = m_reader.lineNumber();
        block.start = m_reader.position();
        int item = 0;
        auto missing = [&] {
            problem(m_reader.lineNumber(),
                    QStringLiteral("файл кончается внутри вопроса %1 (он начат в строке %2): нет строки «%3»")
                        .arg(m_result.quiz.m_blocks.size() + 1)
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
            if (!number(block.scores[answer]))
                return missing();
        }
        return true;
    }

    // Both return false when the file has already ended.
    bool text(QString *into = nullptr)
    {
        if (m_reader.pastLastByte())
            return false;
        const LineReader::Span span = m_reader.readSpan();
        if (into)
            *into = decodeLine(LineReader::lineAt(m_result.quiz.m_lines, span), m_result.quiz.encoding);
        return true;
    }

    bool number(qint32 &into)
    {
        if (m_reader.pastLastByte())
            return false;
        const qsizetype line = m_reader.lineNumber();
        const QByteArray raw = LineReader::lineAt(m_result.quiz.m_lines, m_reader.readSpan());
        if (const auto value = toInteger(raw))
            into = *value;
        else
            problem(line, notAnIntegerMessage(quoted(decodeLine(raw, m_result.quiz.encoding))));
        return true;
    }

    void problem(qsizetype line, QString message)
    {
        if (m_result.problems.size() < kMaxProblems)
            m_result.problems.append({line, std::move(message)});
        ++m_result.problemCount;
    }

    ParseResult m_result;
    LineReader m_reader {QByteArrayView()};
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

namespace {
struct Utf8Scan
{
    bool valid = true;
    bool ascii = true;
};

// The well-formed byte sequences of UTF-8: ASCII skipped a word at a time,
// then runs of two-byte letters (Cyrillic), then the rarer longer forms.
Utf8Scan scanUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *end = p + bytes.size();
    Utf8Scan scan;
    const auto isTail = [](uchar c) { return (c & 0xC0) == 0x80; };
    constexpr quint64 kHighBits = 0x8080808080808080ULL;
    while (p < end) {
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            if (const quint64 high = word & kHighBits) {
                if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
                    p += std::countr_zero(high) / 8;
                break;
            }
            p += 8;
        }
        while (p < end && *p < 0x80)
            ++p;
        if (p == end)
            break;
        scan.ascii = false;
        while (end - p >= 2 && p[0] >= 0xC2 && p[0] <= 0xDF && isTail(p[1]))
            p += 2;
        if (p == end || *p < 0x80)
            continue;
        const uchar lead = *p;
        const qsizetype left = end - p;
        if (lead >= 0xE0 && lead <= 0xEF) {
            // No overlong forms (E0 80..9F) and no surrogates (ED A0..BF).
            if (left < 3 || !isTail(p[1]) || !isTail(p[2]) || (lead == 0xE0 && p[1] < 0xA0)
                || (lead == 0xED && p[1] > 0x9F))
                return {false, false};
            p += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // No overlong forms (F0 80..8F) and nothing beyond U+10FFFF.
            if (left < 4 || !isTail(p[1]) || !isTail(p[2]) || !isTail(p[3]) || (lead == 0xF0 && p[1] < 0x90)
                || (lead == 0xF4 && p[1] > 0x8F))
                return {false, false};
            p += 4;
        } else {
            return {false, false}; // a stray tail, C0, C1, a two-byte lead without its tail, F5..FF
        }
    }
    return scan;
}
} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    return scanUtf8(bytes).valid;
}

Encoding detectEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return Encoding::Utf8;
    const Utf8Scan scan = scanUtf8(bytes);
    return scan.valid && !scan.ascii ? Encoding::Utf8 : Encoding::Windows1251;
}

QString decodeLine(QByteArrayView line, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return QString::fromUtf8(line);
    QString text(line.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : line) {
        const uchar byte = uchar(c);
        *out++ = byte < 0x80 ? char16_t(byte) : kCp1251High[byte - 0x80];
    }
    return text;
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
    const Encoding encoding = detectEncoding(bytes);
    const qsizetype base = bytes.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    const qsizetype length = withoutTrailingBlankLines(QByteArrayView(bytes).sliced(base)).size();
    return QuizParser(std::move(bytes), base, length, encoding).run();
}

Question Quiz::question(qsizetype index) const
{
    const Block &block = m_blocks.at(index);
    const QByteArrayView lines = m_lines.sliced(block.start);
    LineReader reader(lines, m_mayHoldCtrlZ);
    const auto nextText = [&] { return decodeLine(LineReader::lineAt(lines, reader.readSpan()), encoding); };
    Question question;
    question.text = nextText();
    for (std::size_t i = 0; i < 3; ++i) {
        question.answers[i] = {nextText(), block.scores[i]};
        reader.readSpan(); // the score, already known
    }
    return question;
}

QList<Question> Quiz::questions() const
{
    QList<Question> all;
    all.reserve(m_blocks.size());
    for (qsizetype i = 0; i < m_blocks.size(); ++i)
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;

    const auto tooLarge = [&] {
        result.readable = true;
        result.parsed.problems.append({0, QStringLiteral("файл больше %1 МБ: это не файл теста")
                                              .arg(kMaxFileSize / (1024 * 1024))});
        result.parsed.problemCount = 1;
        return result;
    };
    const qint64 size = file.size();
    if (size > kMaxFileSize)
        return tooLarge();
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(bytes.data() + done, size - done);
        if (got < 0)
            return result;
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    // A file that grew since its size was taken is read on, up to the limit.
    for (;;) {
        char chunk[64 * 1024];
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0)
            return result;
        if (got == 0)
            break;
        bytes.append(chunk, got);
        if (bytes.size() > kMaxFileSize)
            return tooLarge();
    }
    result.readable = true;
    result.parsed = parseQuiz(std::move(bytes));
    return result;
}

} // namespace quiz
