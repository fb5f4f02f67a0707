// The quiz parser: the two encodings, the forms a quiz may be written in,
// where a quiz ends, and a whole-file check that names every fault by its line
// before any question is asked.
#include "quiz/QuizParser.h"

#include <QTest>

#include <limits>

using quiz::Encoding;

namespace {
// The reference quiz of the equivalence table, as lines.
QList<QByteArray> referenceLines()
{
    // The list holds 23 lines: the title, four pairs of grade text and threshold, then two blocks
    // of a question and three answer-score pairs. The first question is at index 9, and
    // equivalentForms_data replaces that entry by its index, so a line added before it shifts that
    // case. The second question carries blanks that must survive, and "$A" must come out as 10.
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

// The separator follows the last line too, so a form without a final line end has to cut it off
// again.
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

// A block is seven lines, the question and three pairs of "answer i" and its score. The answer
// numbered right scores 1 and the others 0; a value outside 1 to 3 would make every score 0.
QByteArray block(const QByteArray &question, int right = 1)
{
    QByteArray bytes = question + '\n';
    for (int i = 1; i <= 3; ++i)
        bytes += "answer " + QByteArray::number(i) + '\n' + (i == right ? "1" : "0") + '\n';
    return bytes;
}
} // namespace

class TestQuizParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
};

// A row gives just the title line, and encodingDetection adds the rest of the header. The encoding
// is expected to follow from the bytes: what is valid UTF-8, plain ASCII included, counts as
// UTF-8, and anything else as Windows-1251.
void TestQuizParser::encodingDetection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("title");
    QTest::newRow("Windows-1251") << QByteArray("\xC2\xE8\xEA\xF2\xEE\xF0\xE8\xED\xE0 \xA8\xB8\xB9\xAB\xBB\xB2\xB3\n")
                                  << Encoding::Windows1251 << QStringLiteral("Викторина Ёё№«»Іі");
    QTest::newRow("UTF-8") << QByteArray("Сынақ әғқңөұүһі\n") << Encoding::Utf8 << QStringLiteral("Сынақ әғқңөұүһі");
    // The byte-order mark must not become part of the title, so the expected text starts with the
    // first letter after it.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBFСынақ\n") << Encoding::Utf8 << QStringLiteral("Сынақ");
    QTest::newRow("byte-order mark on ASCII")
        << QByteArray("\xEF\xBB\xBFQuiz\n") << Encoding::Utf8 << QStringLiteral("Quiz");
    QTest::newRow("plain ASCII") << QByteArray("Quiz\n") << Encoding::Utf8 << QStringLiteral("Quiz");
    // The byte C0 can't occur in valid UTF-8, so this single byte turns an otherwise ASCII file
    // into Windows-1251, where it is the Cyrillic letter at the end of the expected title.
    QTest::newRow("a byte that is not UTF-8")
        << QByteArray("Quiz \xC0\n") << Encoding::Windows1251 << QStringLiteral("Quiz А");
}


void TestQuizParser::encodingDetection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(QString, title);
    // The four grades complete the header, without which parsing would fail before a title could
    // be compared. They are pure ASCII, so they don't sway the detection.
    const QByteArray file = bytes + "A\n1\nB\n1\nC\n1\nD\n1\n";
    const quiz::ParseResult parsed = quiz::parseQuiz(file);
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.quiz.encoding, encoding);
    QCOMPARE(parsed.quiz.title, title);
}


// Every row is the same quiz in another byte form, and equivalentForms holds one set of expected
// values for all of them. A new row must therefore leave the texts, scores and number of questions
// as they are in referenceLines.
void TestQuizParser::equivalentForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QList<QByteArray> lines = referenceLines();
    QByteArray noFinalEnd = joined(lines, "\n");
    // This takes off the one LF that joined puts after the last score.
    noFinalEnd.chop(1);
    QList<QByteArray> withLoneCr = lines;
    // The CR in the middle and the one at the end are both dropped, so the line must read the same
    // as the original question.
    withLoneCr[9] = "Қай\r батырма?\r";

    QTest::newRow("LF") << joined(lines, "\n");
    QTest::newRow("CR LF") << joined(lines, "\r\n");
    QTest::newRow("no line end after the last line") << noFinalEnd;
    QTest::newRow("lone CRs inside lines") << joined(withLoneCr, "\n");
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + joined(lines, "\r\n");
    // Lines made up of blanks, tabs and CRs after the last block must not open a third question.
    QTest::newRow("blank lines at the end") << joined(lines, "\n") + "\n\n   \n\t\r\n";
    QTest::newRow("blank lines at the end, no last line end") << joined(lines, "\n") + "\n  ";
    QTest::newRow("Ctrl-Z at the end") << joined(lines, "\r\n") + "\x1A";
    // What follows the Ctrl-Z is a complete, valid block. If the parser read on, there would be no
    // fault to notice, but the question count would be 3 instead of 2.
    QTest::newRow("Ctrl-Z where a block would begin") << joined(lines, "\n") + "\x1A" + block("ignored");
    QTest::newRow("blank lines, then Ctrl-Z and more") << joined(lines, "\n") + "\n \n\x1A" "junk\n7\n";
    // Here the Ctrl-Z cuts just its own line: "skipped" is lost, and the score on the next line
    // still belongs to TLabel.
    QTest::newRow("Ctrl-Z inside a text line") << joined(lines, "\n").replace("TLabel", "TLabel\x1A" "skipped");
}


void TestQuizParser::equivalentForms()
{
    QFETCH(QByteArray, bytes);
    const quiz::ParseResult parsed = quiz::parseQuiz(bytes);
    QCOMPARE(parsed.problems.size(), qsizetype(0));
    QVERIFY(parsed.ok());
    // The variable has the same name as the namespace. Writing quiz::Question below still works,
    // because name lookup before :: passes over variables.
    const quiz::Quiz &quiz = parsed.quiz;
    QCOMPARE(quiz.encoding, Encoding::Utf8);
    QCOMPARE(quiz.title, QStringLiteral("Сынақ: Delphi"));
    // The extra parentheses keep the commas of the std::array inside one macro argument; without
    // them the preprocessor would split the expression.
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
    // The score is written "$A" in the file, a hexadecimal 10.
    QCOMPARE(second.answers[1].score, 10);
    QCOMPARE(second.answers[2].text, QStringLiteral("білмеймін"));
    QCOMPARE(second.answers[2].score, -2);
}


// The last row traces like this: "q" is the question, the line starting with Ctrl-Z is an empty
// first answer with score 1, and b and c follow with 0. That block is then complete, and the one
// after it makes the count 2.
void TestQuizParser::quizEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("questions");
    QTest::newRow("header only") << header() << 0;
    QTest::newRow("header only, blank lines after") << header() + "\n\n" << 0;
    QTest::newRow("header only, no last line end") << header().chopped(1) << 0;
    // At the place where a block could begin, Ctrl-Z ends the quiz, so the valid block behind it
    // isn't counted.
    QTest::newRow("Ctrl-Z right after the header") << header() + "\x1A" + block("never") << 0;
    QTest::newRow("three blocks") << header() + block("a") + block("b", 2) + block("c", 3) << 3;
    // Inside a block a Ctrl-Z line is just an empty line: the block goes on.
    QTest::newRow("Ctrl-Z line as an answer")
        << header() + "q\n\x1A" "x\n1\nb\n0\nc\n0\n" + block("next") << 2;
}


// A quiz with no questions is a valid result, so ok() must hold even where the expected count is
// 0.
void TestQuizParser::quizEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, questions);
    const quiz::ParseResult parsed = quiz::parseQuiz(bytes);
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.quiz.questionCount(), qsizetype(questions));
}


void TestQuizParser::faults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qsizetype>>("lines");
    QTest::addColumn<QStringList>("messages");
    // This is a template: each row fills %1 with the text of the offending line as it should
    // appear in the message.
    const QString notInteger = QStringLiteral("'%1' is not a valid integer value");

    QTest::newRow("threshold not an integer")
        << QByteArray("Quiz\nA\nfive\nB\n2\nC\n1\nD\n0\n") + block("q") << QList<qsizetype> {3}
        << QStringList {notInteger.arg("five")};
    // The message must show the decoded word, not the raw bytes, so the file's encoding has to be
    // known before the message is built.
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
    // The literal is split because a hex escape takes in every hex digit after it, and the "0"
    // would join "\x1A". The score line reads as "1", so no fault is expected.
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
    // Once the byte-order mark declares UTF-8, there is no falling back to Windows-1251; each line
    // that doesn't decode is a fault of its own.
    const QString falseMark = QStringLiteral("строка не в кодировке UTF-8, хотя метка в начале файла объявляет UTF-8");
    QTest::newRow("byte-order mark on Windows-1251 lines")
        << "\xEF\xBB\xBF" + QByteArray("Quiz\nA\n3\n\xC1\n2\nC\n1\nD\n0\n") + "q\na\n1\n\xEF\xFF\n0\nc\n0\n"
        << QList<qsizetype> {4, 13} << QStringList {falseMark, falseMark};
    // D3 opens a two-byte UTF-8 letter and 99 could close it, but the line end stands between
    // them. Neither line is valid by itself, so both are reported.
    QTest::newRow("byte-order mark, a letter cut by a line end")
        << "\xEF\xBB\xBF" + QByteArray("Quiz \xD3\n\x99\n3\nB\n2\nC\n1\nD\n0\n")
        << QList<qsizetype> {1, 2} << QStringList {falseMark, falseMark};
    QTest::newRow("byte-order mark, a bad byte after the quiz's end")
        << "\xEF\xBB\xBF" + header() + block("q") + "\x1A\n\xFF" << QList<qsizetype> {18} << QStringList {falseMark};
    // The message quotes the first 60 characters and an ellipsis, which keeps it readable when the
    // file isn't a quiz at all.
    QTest::newRow("long garbage is cut")
        << header() + "q\na\n" + QByteArray(500, 'z') + "\nb\n0\nc\n0\n" << QList<qsizetype> {12}
        << QStringList {notInteger.arg(QString(60, u'z') + u'…')};
}


void TestQuizParser::faults()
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
    // The total must agree with the list here because these rows have few faults;
    // faultsAreCountedBeyondTheListed covers the case where the two differ.
    QCOMPARE(parsed.problemCount, lines.size());
    QCOMPARE(parsed.ok(), lines.isEmpty());
}


// Each of the 500 blocks has one bad score, on its third line. The count must reach 500 while the
// list stops at kMaxProblems, so the test needs that limit to be no more than 500.
void TestQuizParser::faultsAreCountedBeyondTheListed()
{
    QByteArray bytes = header();
    for (int i = 0; i < 500; ++i)
        bytes += "q\na\nx\nb\n0\nc\n0\n";
    const quiz::ParseResult parsed = quiz::parseQuiz(bytes);
    QCOMPARE(parsed.problemCount, qsizetype(500));
    QCOMPARE(parsed.problems.size(), quiz::kMaxProblems);
    QCOMPARE(parsed.problems.last().line, 12 + 7 * (quiz::kMaxProblems - 1));
}


// The "grade" column is an index from 0 to 3. The rule in these rows is that the first threshold,
// in file order, that the total reaches gives the grade, and index 3 is what remains when none of
// the first three is reached.
void TestQuizParser::grade_data()
{
    QTest::addColumn<QList<qint32>>("thresholds");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qsizetype>("grade");
    QTest::newRow("above every threshold") << QList<qint32> {5, 4, 3, 2} << qint64(9) << qsizetype(0);
    QTest::newRow("equal to the first") << QList<qint32> {5, 4, 3, 2} << qint64(5) << qsizetype(0);
    QTest::newRow("equal to the third") << QList<qint32> {5, 4, 3, 2} << qint64(3) << qsizetype(2);
    QTest::newRow("below the fourth still earns it") << QList<qint32> {5, 4, 3, 2} << qint64(1) << qsizetype(3);
    QTest::newRow("fourth threshold never matters") << QList<qint32> {5, 4, 3, -9} << qint64(2) << qsizetype(3);
    // A total of 7 reaches the first threshold, 0, so the search ends there, although 5 is nearer
    // to it.
    QTest::newRow("first reached wins, not the closest") << QList<qint32> {0, 5, 10, 0} << qint64(7) << qsizetype(0);
    // -2 is below 1 and below 0 but not below -3, so the third grade is earned.
    QTest::newRow("negative total") << QList<qint32> {1, 0, -3, 0} << qint64(-2) << qsizetype(2);
    // The low 32 bits of this total are all zero. Cut to 32 bits it would miss the first threshold
    // and give grade 1 instead of 0.
    QTest::newRow("total beyond 32 bits") << QList<qint32> {std::numeric_limits<qint32>::max(), 0, 0, 0}
                                          << (qint64(1) << 40) << qsizetype(0);
}


void TestQuizParser::grade()
{
    QFETCH(QList<qint32>, thresholds);
    QFETCH(qint64, total);
    QFETCH(qsizetype, grade);
    quiz::Quiz quiz;
    // The copy doesn't check the size of the target, so a row must give no more than four
    // thresholds; with fewer, the remaining ones keep what the Quiz started with.
    std::copy(thresholds.begin(), thresholds.end(), quiz.GradeThreshold.begin());
    QCOMPARE(quiz::gradeFor(quiz, total), grade);
}

// The parser needs no window system, so this main creates a QCoreApplication. The .moc include
// below is needed because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestQuizParser)
#include "tst_quizparser.moc"
