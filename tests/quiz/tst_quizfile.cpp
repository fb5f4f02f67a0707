// The quiz file without a window: line rules on raw bytes, the integer
// conversion of numeric lines, the two encodings, and a whole-file check that
// names every fault by its line before any question is asked.
#include "QuizFile.h"
#include "common/Messages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using quiz::Encoding;

namespace {
// The reference quiz of the equivalence table, as lines.
QList<QByteArray> referenceLines()
{
    return {
        "Сынақ: Delphi",
        "Өте жақсы", "2",
        "Жақсы", "1",
        "Орташа", "0",
        "Нашар", "-1",
        "Қай батырма?", "TButton", "1", "TLabel", "0", "TEdit", "0",
        "  Цикл  бар ма?", "иә", "0", "жоқ", "$A", "білмеймін", "-2",
    };
}

QByteArray joined(const QList<QByteArray> &lines, const QByteArray &separator)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + separator;
    return bytes;
}

QByteArray header()
{
    return "Quiz\nA\n3\nB\n2\nC\n1\nD\n0\n";
}

QByteArray block(const QByteArray &question, int right = 1)
{
    QByteArray bytes = question + '\n';
    for (int i = 1; i <= 3; ++i)
        bytes += "answer " + QByteArray::number(i) + '\n' + (i == right ? "1" : "0") + '\n';
    return bytes;
}

QStringList allLines(QByteArrayView bytes)
{
    quiz::LineReader reader(bytes);
    QStringList lines;
    while (!reader.pastLastByte())
        lines << QString::fromUtf8(reader.readLine());
    return lines;
}
} // namespace

class TestQuizFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineRules_data();
    void lineRules();
    void readingPastTheEndGivesEmptyLines();
    void integerConversion_data();
    void integerConversion();
    void conversionMessage();
    void encodingDetection_data();
    void encodingDetection();
    void equivalentForms_data();
    void equivalentForms();
    void quizEnds_data();
    void quizEnds();
    void faults_data();
    void faults();
    void faultsAreCountedBeyondTheListed();
    void grade_data();
    void grade();
    void loadingFiles();
    void largeFileReadsAsInMemory_data();
    void largeFileReadsAsInMemory();
    void largeFileChangedWhileRunning();
};

void TestQuizFile::lineRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList {"a", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList {"a", "b"};
    QTest::newRow("mixed line ends") << QByteArray("a\nb\r\nc") << QStringList {"a", "b", "c"};
    QTest::newRow("last line without end") << QByteArray("a\nb") << QStringList {"a", "b"};
    QTest::newRow("lone CR dropped") << QByteArray("a\rb\n") << QStringList {"ab"};
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList {"a", "b"};
    QTest::newRow("CR at the end of the file") << QByteArray("a\r") << QStringList {"a"};
    QTest::newRow("blanks kept") << QByteArray("  a b \t\n") << QStringList {"  a b \t"};
    QTest::newRow("empty lines") << QByteArray("\n\r\n\n") << QStringList {"", "", ""};
    QTest::newRow("Ctrl-Z ends the line's text") << QByteArray("ab\x1A" "cd\nef\n") << QStringList {"ab", "ef"};
    QTest::newRow("Ctrl-Z before CR LF") << QByteArray("ab\x1A\r\nef") << QStringList {"ab", "ef"};
    QTest::newRow("Ctrl-Z at a line start") << QByteArray("\x1A" "xyz\nb") << QStringList {"", "b"};
    QTest::newRow("no bytes") << QByteArray() << QStringList {};
}

void TestQuizFile::lineRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(allLines(bytes), lines);
}

void TestQuizFile::readingPastTheEndGivesEmptyLines()
{
    const QByteArray bytes("one\n\x1A" "rest");
    quiz::LineReader reader(bytes);
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.readLine(), QByteArray("one"));
    QCOMPARE(reader.lineNumber(), qsizetype(2));
    QVERIFY(reader.atEnd()); // a Ctrl-Z where the next line begins
    QCOMPARE(reader.readLine(), QByteArray());
    QVERIFY(reader.pastLastByte());
    QCOMPARE(reader.readLine(), QByteArray());
    QCOMPARE(reader.lineNumber(), qsizetype(4));
}

void TestQuizFile::integerConversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("value");
    constexpr qint32 min = std::numeric_limits<qint32>::min();
    constexpr qint32 max = std::numeric_limits<qint32>::max();
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("plain") << "12" << true << 12;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("minus") << "-5" << true << -5;
    QTest::newRow("leading blank") << " 12" << true << 12;
    QTest::newRow("leading blanks and sign") << "   -3" << true << -3;
    QTest::newRow("leading zeros") << "-000012" << true << -12;
    QTest::newRow("largest") << "2147483647" << true << max;
    QTest::newRow("smallest") << "-2147483648" << true << min;
    QTest::newRow("largest with zeros") << "0000000000002147483647" << true << max;
    QTest::newRow("dollar") << "$1F" << true << 31;
    QTest::newRow("lower-case hex") << "$ff" << true << 255;
    QTest::newRow("x") << "x10" << true << 16;
    QTest::newRow("X") << "X10" << true << 16;
    QTest::newRow("0x") << "0x10" << true << 16;
    QTest::newRow("0X") << "0X10" << true << 16;
    QTest::newRow("all ones") << "$FFFFFFFF" << true << -1;
    QTest::newRow("sign bit") << "$80000000" << true << min;
    QTest::newRow("negated hex") << "-$10" << true << -16;
    QTest::newRow("negated 0x") << "-0x1" << true << -1;
    QTest::newRow("negated sign bit") << "-$80000000" << true << min;
    QTest::newRow("negated all ones") << "-$FFFFFFFF" << true << 1;
    QTest::newRow("hex leading zeros") << "$000000000001" << true << 1;
    QTest::newRow("blanks before hex") << "  $A" << true << 10;

    QTest::newRow("one above largest") << "2147483648" << false << 0;
    QTest::newRow("one below smallest") << "-2147483649" << false << 0;
    QTest::newRow("far too long") << "99999999999999999999999" << false << 0;
    QTest::newRow("nine hex digits") << "$100000000" << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("tab before") << "\t12" << false << 0;
    QTest::newRow("tab after") << "12\t" << false << 0;
    QTest::newRow("empty line") << "" << false << 0;
    QTest::newRow("only blanks") << "   " << false << 0;
    QTest::newRow("only a sign") << "-" << false << 0;
    QTest::newRow("blank after sign") << "- 5" << false << 0;
    QTest::newRow("two signs") << "--1" << false << 0;
    QTest::newRow("dollar alone") << "$" << false << 0;
    QTest::newRow("0x alone") << "0x" << false << 0;
    QTest::newRow("hex digit without prefix") << "1F" << false << 0;
    QTest::newRow("blank after hex") << "$A " << false << 0;
    QTest::newRow("blank after prefix") << "$ A" << false << 0;
    QTest::newRow("decimal point") << "1.0" << false << 0;
    QTest::newRow("word") << "бір" << false << 0;
    QTest::newRow("full-width digit") << "１" << false << 0;
}

void TestQuizFile::integerConversion()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint32, value);
    // Lines are converted from the file's bytes; the text form must agree.
    const std::optional<qint32> fromBytes = quiz::toInteger(text.toUtf8());
    const std::optional<qint32> fromText = quiz::toInteger(QStringView(text));
    QCOMPARE(fromBytes.has_value(), valid);
    QCOMPARE(fromText.has_value(), valid);
    if (valid) {
        QCOMPARE(*fromBytes, value);
        QCOMPARE(*fromText, value);
    }
}

void TestQuizFile::conversionMessage()
{
    QCOMPARE(quiz::notAnIntegerMessage(QStringLiteral("12 ")), QStringLiteral("'12 ' is not a valid integer value"));
    QCOMPARE(quiz::notAnIntegerMessage(QString()), QStringLiteral("'' is not a valid integer value"));
}

void TestQuizFile::encodingDetection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("title");
    QTest::newRow("Windows-1251") << QByteArray("\xC2\xE8\xEA\xF2\xEE\xF0\xE8\xED\xE0 \xA8\xB8\xB9\xAB\xBB\xB2\xB3\n")
                                  << Encoding::Windows1251 << QStringLiteral("Викторина Ёё№«»Іі");
    QTest::newRow("UTF-8") << QByteArray("Сынақ әғқңөұүһі\n") << Encoding::Utf8 << QStringLiteral("Сынақ әғқңөұүһі");
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBFСынақ\n") << Encoding::Utf8 << QStringLiteral("Сынақ");
    QTest::newRow("byte-order mark on ASCII")
        << QByteArray("\xEF\xBB\xBFQuiz\n") << Encoding::Utf8 << QStringLiteral("Quiz");
    QTest::newRow("plain ASCII") << QByteArray("Quiz\n") << Encoding::Utf8 << QStringLiteral("Quiz");
    QTest::newRow("a byte that is not UTF-8")
        << QByteArray("Quiz \xC0\n") << Encoding::Windows1251 << QStringLiteral("Quiz А");
}

void TestQuizFile::encodingDetection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(QString, title);
    const QByteArray file = bytes + "A\n1\nB\n1\nC\n1\nD\n1\n";
    const quiz::ParseResult parsed = quiz::parseQuiz(file);
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.quiz.encoding, encoding);
    QCOMPARE(parsed.quiz.title, title);
}

void TestQuizFile::equivalentForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QList<QByteArray> lines = referenceLines();
    QByteArray noFinalEnd = joined(lines, "\n");
    noFinalEnd.chop(1);
    QList<QByteArray> withLoneCr = lines;
    withLoneCr[9] = "Қай\r батырма?\r";

    QTest::newRow("LF") << joined(lines, "\n");
    QTest::newRow("CR LF") << joined(lines, "\r\n");
    QTest::newRow("no line end after the last line") << noFinalEnd;
    QTest::newRow("lone CRs inside lines") << joined(withLoneCr, "\n");
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + joined(lines, "\r\n");
    QTest::newRow("blank lines at the end") << joined(lines, "\n") + "\n\n   \n\t\r\n";
    QTest::newRow("blank lines at the end, no last line end") << joined(lines, "\n") + "\n  ";
    QTest::newRow("Ctrl-Z at the end") << joined(lines, "\r\n") + "\x1A";
    QTest::newRow("Ctrl-Z where a block would begin") << joined(lines, "\n") + "\x1A" + block("ignored");
    QTest::newRow("blank lines, then Ctrl-Z and more") << joined(lines, "\n") + "\n \n\x1A" "junk\n7\n";
    QTest::newRow("Ctrl-Z inside a text line") << joined(lines, "\n").replace("TLabel", "TLabel\x1A" "skipped");
}

void TestQuizFile::equivalentForms()
{
    QFETCH(QByteArray, bytes);
    const quiz::ParseResult parsed = quiz::parseQuiz(bytes);
    QCOMPARE(parsed.problems.size(), qsizetype(0));
    QVERIFY(parsed.ok());
    const quiz::Quiz &quiz = parsed.quiz;
    QCOMPARE(quiz.encoding, Encoding::Utf8);
    QCOMPARE(quiz.title, QStringLiteral("Сынақ: Delphi"));
    QCOMPARE(quiz.GradeText, (std::array<QString, 4> {QStringLiteral("Өте жақсы"), QStringLiteral("Жақсы"),
                                                      QStringLiteral("Орташа"), QStringLiteral("Нашар")}));
    QCOMPARE(quiz.GradeThreshold, (std::array<qint32, 4> {2, 1, 0, -1}));
    QCOMPARE(quiz.questionCount(), qsizetype(2));
    const quiz::Question first = quiz.question(0);
    QCOMPARE(first.text, QStringLiteral("Қай батырма?"));
    QCOMPARE(first.answers[0].text, QStringLiteral("TButton"));
    QCOMPARE(first.answers[1].text, QStringLiteral("TLabel"));
    QCOMPARE(first.answers[2].text, QStringLiteral("TEdit"));
    QCOMPARE(first.answers[0].score, 1);
    QCOMPARE(first.answers[1].score, 0);
    const quiz::Question second = quiz.question(1);
    QCOMPARE(second.text, QStringLiteral("  Цикл  бар ма?"));
    QCOMPARE(second.answers[1].score, 10);
    QCOMPARE(second.answers[2].text, QStringLiteral("білмеймін"));
    QCOMPARE(second.answers[2].score, -2);
}

void TestQuizFile::quizEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("questions");
    QTest::newRow("header only") << header() << 0;
    QTest::newRow("header only, blank lines after") << header() + "\n\n" << 0;
    QTest::newRow("header only, no last line end") << header().chopped(1) << 0;
    QTest::newRow("Ctrl-Z right after the header") << header() + "\x1A" + block("never") << 0;
    QTest::newRow("three blocks") << header() + block("a") + block("b", 2) + block("c", 3) << 3;
    // Inside a block a Ctrl-Z line is just an empty line: the block goes on.
    QTest::newRow("Ctrl-Z line as an answer")
        << header() + "q\n\x1A" "x\n1\nb\n0\nc\n0\n" + block("next") << 2;
}

void TestQuizFile::quizEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, questions);
    const quiz::ParseResult parsed = quiz::parseQuiz(bytes);
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.quiz.questionCount(), qsizetype(questions));
}

void TestQuizFile::faults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qsizetype>>("lines");
    QTest::addColumn<QStringList>("messages");
    const QString notInteger = QStringLiteral("'%1' is not a valid integer value");

    QTest::newRow("threshold not an integer")
        << QByteArray("Quiz\nA\nfive\nB\n2\nC\n1\nD\n0\n") + block("q") << QList<qsizetype> {3}
        << QStringList {notInteger.arg("five")};
    QTest::newRow("Windows-1251 text in the message")
        << QByteArray("Quiz\nA\n\xEF\xFF\xF2\xFC\nB\n2\nC\n1\nD\n0\n") << QList<qsizetype> {3}
        << QStringList {notInteger.arg(QStringLiteral("пять"))};
    QTest::newRow("score with a blank after it")
        << header() + "q\na\n1 \nb\n0\nc\n0\n" << QList<qsizetype> {12} << QStringList {notInteger.arg("1 ")};
    QTest::newRow("every fault, in file order")
        << QByteArray("Quiz\nA\n3\nB\n2\nC\n\t1\nD\n0\n") + block("q") + "q\na\n0\nb\n0x\nc\n+\n"
        << QList<qsizetype> {7, 21, 23} << QStringList {notInteger.arg("\t1"), notInteger.arg("0x"), notInteger.arg("+")};
    QTest::newRow("empty file") << QByteArray() << QList<qsizetype> {1}
                                << QStringList {QStringLiteral("файл пуст: в нём нет ни названия теста, ни оценок")};
    QTest::newRow("only blank lines") << QByteArray("\n \r\n") << QList<qsizetype> {1}
                                      << QStringList {QStringLiteral("файл пуст: в нём нет ни названия теста, ни оценок")};
    QTest::newRow("ends inside the header")
        << QByteArray("Quiz\nA\n3\nB\n") << QList<qsizetype> {5}
        << QStringList {QStringLiteral("файл кончается внутри заголовка теста: нет строки «порог оценки 2»")};
    QTest::newRow("ends after the title") << QByteArray("Quiz") << QList<qsizetype> {2}
        << QStringList {QStringLiteral("файл кончается внутри заголовка теста: нет строки «текст оценки 1»")};
    QTest::newRow("ends after answer 2")
        << header() + block("q") + "q2\na\n1\nb\n" << QList<qsizetype> {21}
        << QStringList {QStringLiteral("файл кончается внутри вопроса 2 (он начат в строке 17): нет строки «балл за ответ 2»")};
    QTest::newRow("ends after the question line, blank lines follow")
        << header() + "q\n\n\n" << QList<qsizetype> {11}
        << QStringList {QStringLiteral("файл кончается внутри вопроса 1 (он начат в строке 10): нет строки «ответ 1»")};
    QTest::newRow("ends after answer 3, CR LF")
        << QByteArray(header() + "q\na\n1\nb\n0\nc").replace("\n", "\r\n") << QList<qsizetype> {16}
        << QStringList {QStringLiteral("файл кончается внутри вопроса 1 (он начат в строке 10): нет строки «балл за ответ 3»")};
    QTest::newRow("Ctrl-Z inside a score line's digits")
        << header() + "q\na\n1\x1A" "0\nb\n0\nc\n0\n" << QList<qsizetype> {} << QStringList {};
    QTest::newRow("Ctrl-Z line where a score belongs")
        << header() + "q\na\n\x1A" "1\nb\n0\nc\n0\n" << QList<qsizetype> {12} << QStringList {notInteger.arg("")};
    // A blank line in the middle starts a block: the lines after it slide.
    QTest::newRow("blank line between blocks")
        << header() + block("a") + "\n" + block("b")
        << QList<qsizetype> {19, 21, 23, 25}
        << QStringList {notInteger.arg("answer 1"), notInteger.arg("answer 2"), notInteger.arg("answer 3"),
                        QStringLiteral("файл кончается внутри вопроса 3 (он начат в строке 24): нет строки «ответ 1»")};
    QTest::newRow("long garbage is cut")
        << header() + "q\na\n" + QByteArray(500, 'z') + "\nb\n0\nc\n0\n" << QList<qsizetype> {12}
        << QStringList {notInteger.arg(QString(60, u'z') + u'…')};
}

void TestQuizFile::faults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<qsizetype>, lines);
    QFETCH(QStringList, messages);
    const quiz::ParseResult parsed = quiz::parseQuiz(bytes);
    QList<qsizetype> foundLines;
    QStringList foundMessages;
    for (const quiz::Problem &problem : parsed.problems) {
        foundLines << problem.line;
        foundMessages << problem.message;
    }
    QCOMPARE(foundMessages, messages);
    QCOMPARE(foundLines, lines);
    QCOMPARE(parsed.problemCount, lines.size());
    QCOMPARE(parsed.ok(), lines.isEmpty());
}

void TestQuizFile::faultsAreCountedBeyondTheListed()
{
    QByteArray bytes = header();
    for (int i = 0; i < 500; ++i)
        bytes += "q\na\nx\nb\n0\nc\n0\n";
    const quiz::ParseResult parsed = quiz::parseQuiz(bytes);
    QCOMPARE(parsed.problemCount, qsizetype(500));
    QCOMPARE(parsed.problems.size(), quiz::kMaxProblems);
    QCOMPARE(parsed.problems.last().line, 12 + 7 * (quiz::kMaxProblems - 1));
}

void TestQuizFile::grade_data()
{
    QTest::addColumn<QList<qint32>>("thresholds");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qsizetype>("grade");
    QTest::newRow("above every threshold") << QList<qint32> {5, 4, 3, 2} << qint64(9) << qsizetype(0);
    QTest::newRow("equal to the first") << QList<qint32> {5, 4, 3, 2} << qint64(5) << qsizetype(0);
    QTest::newRow("equal to the third") << QList<qint32> {5, 4, 3, 2} << qint64(3) << qsizetype(2);
    QTest::newRow("below the fourth still earns it") << QList<qint32> {5, 4, 3, 2} << qint64(1) << qsizetype(3);
    QTest::newRow("fourth threshold never matters") << QList<qint32> {5, 4, 3, -9} << qint64(2) << qsizetype(3);
    QTest::newRow("first reached wins, not the closest") << QList<qint32> {0, 5, 10, 0} << qint64(7) << qsizetype(0);
    QTest::newRow("negative total") << QList<qint32> {1, 0, -3, 0} << qint64(-2) << qsizetype(2);
    QTest::newRow("total beyond 32 bits") << QList<qint32> {std::numeric_limits<qint32>::max(), 0, 0, 0}
                                          << (qint64(1) << 40) << qsizetype(0);
}

void TestQuizFile::grade()
{
    QFETCH(QList<qint32>, thresholds);
    QFETCH(qint64, total);
    QFETCH(qsizetype, grade);
    quiz::Quiz quiz;
    std::copy(thresholds.begin(), thresholds.end(), quiz.GradeThreshold.begin());
    QCOMPARE(quiz::gradeFor(quiz, total), grade);
}

void TestQuizFile::loadingFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("сынақ файлы.txt"));
    {
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(header() + block("q"));
    }
    quiz::LoadResult loaded = quiz::loadQuizFile(good);
    QVERIFY(loaded.readable);
    QVERIFY(loaded.parsed.ok());
    QCOMPARE(loaded.parsed.quiz.questionCount(), qsizetype(1));

    QVERIFY(!quiz::loadQuizFile(dir.filePath(QStringLiteral("missing.txt"))).readable);
    QVERIFY(!quiz::loadQuizFile(dir.path()).readable);

    // A file far beyond any quiz is refused without being read.
    const QString huge = dir.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(quiz::kMaxFileSize + 1));
    }
    loaded = quiz::loadQuizFile(huge);
    QVERIFY(loaded.readable);
    QCOMPARE(loaded.parsed.problemCount, qsizetype(1));
    QCOMPARE(loaded.parsed.problems.first().line, qsizetype(0));

    // Binary data is a faulty quiz, not a crash.
    const QString binary = dir.filePath(QStringLiteral("binary.bin"));
    {
        QFile file(binary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray noise;
        quint32 state = 12345;
        for (int i = 0; i < 200000; ++i) {
            state = state * 1103515245 + 12345;
            noise += char(state >> 24);
        }
        file.write(noise);
    }
    loaded = quiz::loadQuizFile(binary);
    QVERIFY(loaded.readable);
    QVERIFY(!loaded.parsed.ok());

    // Only plain files are read: a device without an end, a pipe without a
    // writer would keep the runner from ever starting.
    if (QFile::exists(QStringLiteral("/dev/zero")))
        QVERIFY(!quiz::loadQuizFile(QStringLiteral("/dev/zero")).readable);
#ifdef Q_OS_UNIX
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QVERIFY(QProcess::execute(QStringLiteral("mkfifo"), {pipe}) == 0);
    QVERIFY(!quiz::loadQuizFile(pipe).readable);
#endif
}

namespace {
// A quiz well past the size kept in memory, so that it is read through the
// loader's buffer and its questions are read back from the file.
QByteArray largeQuiz(int questions, const QByteArray &lineEnd, const QByteArray &longLine = {})
{
    QByteArray bytes = "Үлкен тест" + lineEnd;
    for (int grade = 0; grade < 4; ++grade)
        bytes += "Баға " + QByteArray::number(grade) + lineEnd + QByteArray::number(3 - grade) + lineEnd;
    for (int q = 0; q < questions; ++q) {
        bytes += (q == questions / 2 && !longLine.isEmpty() ? longLine : "Сұрақ " + QByteArray::number(q) + " ә ғ қ ң ө ұ ү һ і")
                 + lineEnd;
        for (int a = 0; a < 3; ++a)
            bytes += "Жауап " + QByteArray::number(a) + lineEnd + QByteArray::number((q + a) % 3 - 1) + lineEnd;
    }
    return bytes;
}

void compareQuizzes(const quiz::ParseResult &loaded, const quiz::ParseResult &expected)
{
    QCOMPARE(loaded.problemCount, expected.problemCount);
    QCOMPARE(loaded.problems.size(), expected.problems.size());
    for (qsizetype i = 0; i < loaded.problems.size(); ++i) {
        QCOMPARE(loaded.problems.at(i).line, expected.problems.at(i).line);
        QCOMPARE(loaded.problems.at(i).message, expected.problems.at(i).message);
    }
    QCOMPARE(loaded.quiz.title, expected.quiz.title);
    QCOMPARE(loaded.quiz.GradeText, expected.quiz.GradeText);
    QCOMPARE(loaded.quiz.GradeThreshold, expected.quiz.GradeThreshold);
    QCOMPARE(loaded.quiz.encoding, expected.quiz.encoding);
    QCOMPARE(loaded.quiz.questionCount(), expected.quiz.questionCount());
    for (qsizetype q = 0; q < loaded.quiz.questionCount(); ++q) {
        const quiz::Question a = loaded.quiz.question(q);
        const quiz::Question b = expected.quiz.question(q);
        QCOMPARE(a.text, b.text);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(a.answers[i].text, b.answers[i].text);
            QCOMPARE(a.answers[i].score, b.answers[i].score);
        }
    }
}
} // namespace

void TestQuizFile::largeFileReadsAsInMemory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("problems");
    QTest::newRow("LF") << largeQuiz(4000, "\n") << 4000 << 0;
    QTest::newRow("CR LF") << largeQuiz(4000, "\r\n") << 4000 << 0;
    // A line longer than the loader's buffer, so that it is refilled inside it.
    QTest::newRow("line across buffer refills") << largeQuiz(3000, "\r\n", QByteArray(700 * 1024, 'x')) << 3000 << 0;
    QByteArray faulty = largeQuiz(4000, "\n");
    faulty.replace("\n-1\n", "\n-1 \n"); // every score of -1 gets a trailing blank
    QTest::newRow("faults far into the file") << faulty << 4000 << 4000;
    QByteArray windows1251 = QByteArray("Title\n") + QByteArray("\xCA\xE0\xE7\n5\n").repeated(4);
    for (int q = 0; q < 6000; ++q)
        windows1251 += "\xC2\xEE\xEF\xF0\xEE\xF1 " + QByteArray::number(q) + "\na\n1\nb\n0\nc\n0\n";
    QTest::newRow("Windows-1251") << windows1251 << 6000 << 0;
}

void TestQuizFile::largeFileReadsAsInMemory()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, questions);
    QFETCH(int, problems);
    QVERIFY(bytes.size() > quiz::kKeptFileSize);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const quiz::LoadResult loaded = quiz::loadQuizFile(path);
    QVERIFY(loaded.readable);
    const quiz::ParseResult expected = quiz::parseQuiz(bytes);
    QCOMPARE(expected.problemCount, qsizetype(problems));
    if (problems == 0)
        QCOMPARE(expected.quiz.questionCount(), qsizetype(questions));
    compareQuizzes(loaded.parsed, expected);
}

void TestQuizFile::largeFileChangedWhileRunning()
{
    // A large quiz stays on disk; a question whose bytes changed since the
    // check is refused, never shown half-changed or with other scores.
    const QByteArray bytes = largeQuiz(4000, "\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const quiz::LoadResult loaded = quiz::loadQuizFile(path);
    QVERIFY(loaded.parsed.ok());
    QCOMPARE(loaded.parsed.quiz.question(10).text, QStringLiteral("Сұрақ 10 ә ғ қ ң ө ұ ү һ і"));

    // The same length, another score: edited in place.
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qsizetype at = bytes.indexOf("Сұрақ 20 ");
    const qsizetype score = bytes.indexOf("\n0\n", at);
    QVERIFY(file.seek(score + 1));
    file.write("1");
    file.close();
    QVERIFY_THROWS_EXCEPTION(common::Error, loaded.parsed.quiz.question(20));
    QCOMPARE(loaded.parsed.quiz.question(10).text, QStringLiteral("Сұрақ 10 ә ғ қ ң ө ұ ү һ і"));

    // Cut short: the questions past the cut are gone.
    QVERIFY(file.resize(bytes.size() / 2));
    QVERIFY_THROWS_EXCEPTION(common::Error, loaded.parsed.quiz.question(3999));
}

QTEST_GUILESS_MAIN(TestQuizFile)
#include "tst_quizfile.moc"
