// Reading quiz files: only plain files of sane size, read whole, so that a
// running quiz never depends on its file again.
#include "quiz/QuizFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A quiz of the given number of questions, Kazakh letters in every one.
QByteArray largeQuiz(int questions, const QByteArray &lineEnd, const QByteArray &longLine = {})
{
    QByteArray bytes = "Үлкен тест" + lineEnd;
    // Thresholds run 3, 2, 1, 0, so no grade line is ever -1; the row of faulty scores below
    // relies on that for its problem count.
    for (int grade = 0; grade < 4; ++grade)
        bytes += "Баға " + QByteArray::number(grade) + lineEnd + QByteArray::number(3 - grade) + lineEnd;
    for (int q = 0; q < questions; ++q) {
        // Only the middle question takes the long line, so ordinary text surrounds it: of 3000
        // questions it is number 1500, counted from 0.
        bytes += (q == questions / 2 && !longLine.isEmpty() ? longLine : "Сұрақ " + QByteArray::number(q) + " ә ғ қ ң ө ұ ү һ і")
                 + lineEnd;
        // The scores rotate: question 0 gets -1, 0, 1 and question 1 gets 0, 1, -1. Every question
        // thus holds exactly one -1.
        for (int a = 0; a < 3; ++a)
            bytes += "Жауап " + QByteArray::number(a) + lineEnd + QByteArray::number((q + a) % 3 - 1) + lineEnd;
    }
    return bytes;
}

// Compares field by field, so that a failure points at the first part that differs. A mismatch
// returns from this helper only, while the calling test runs on.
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

class TestQuizFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadingFiles();
    void largeFileReadsAsFromMemory_data();
    void largeFileReadsAsFromMemory();
    void runningQuizOutlivesItsFile();
};

void TestQuizFile::loadingFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("сынақ файлы.txt"));
    {
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(largeQuiz(1, "\n"));
    }
    quiz::LoadResult loaded = quiz::loadQuizFile(good);
    QVERIFY(loaded.readable);
    QVERIFY(loaded.parsed.ok());
    QCOMPARE(loaded.parsed.quiz.questionCount(), qsizetype(1));

    // Not readable means that there was no content to judge; a file that was looked at and found
    // faulty is readable with problems listed, as below.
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
        // A fixed seed gives the same bytes in every run. The state wraps modulo 2^32, as unsigned
        // arithmetic does, and its top byte is taken because the low bits of such a generator
        // repeat quickly.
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

void TestQuizFile::largeFileReadsAsFromMemory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("problems");
    QTest::newRow("CR LF") << largeQuiz(4000, "\r\n") << 4000 << 0;
    QTest::newRow("a line of 700 KB") << largeQuiz(3000, "\n", QByteArray(700 * 1024, 'x')) << 3000 << 0;
    QByteArray faulty = largeQuiz(4000, "\n");
    faulty.replace("\n-1\n", "\n-1 \n"); // every score of -1 gets a trailing blank
    // One -1 in each of 4000 questions gives 4000 problems. The question count goes unchecked in
    // this row, because the test compares it only when no problem is expected.
    QTest::newRow("faults far into the file") << faulty << 4000 << 4000;
    // Byte CA opens a two-byte UTF-8 sequence, but E0 cannot continue it, so the file is not valid
    // UTF-8 and has to be read as Windows-1251.
    QByteArray windows1251 = QByteArray("Title\n") + QByteArray("\xCA\xE0\xE7\n5\n").repeated(4);
    for (int q = 0; q < 6000; ++q)
        windows1251 += "\xC2\xEE\xEF\xF0\xEE\xF1 " + QByteArray::number(q) + "\na\n1\nb\n0\nc\n0\n";
    QTest::newRow("Windows-1251") << windows1251 << 6000 << 0;
}

void TestQuizFile::largeFileReadsAsFromMemory()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, questions);
    QFETCH(int, problems);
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

void TestQuizFile::runningQuizOutlivesItsFile()
{
    // Once loaded, a quiz never reads its file again: changing, cutting or
    // removing it changes no question of the running quiz.
    const QByteArray bytes = largeQuiz(4000, "\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const quiz::LoadResult loaded = quiz::loadQuizFile(path);
    QVERIFY(loaded.parsed.ok());
    const quiz::Question last = loaded.parsed.quiz.question(3999);

    // WriteOnly alone would empty the file at once; ReadWrite keeps the bytes so that they can be
    // changed in place.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The file holds the array byte for byte, so the offset found is also the file position. The
    // four X then replace the first two letters, two bytes each in UTF-8, without moving anything
    // after them.
    QVERIFY(file.seek(bytes.indexOf("Сұрақ 20 ")));
    file.write("XXXX");
    QVERIFY(file.resize(bytes.size() / 2));
    file.close();
    // Removal comes last, since on Unix an open or mapped file keeps its data after its name is
    // gone: the overwriting and the cut are what a quiz still tied to the file would notice.
    QVERIFY(QFile::remove(path));
    QCOMPARE(loaded.parsed.quiz.question(20).text, QStringLiteral("Сұрақ 20 ә ғ қ ң ө ұ ү һ і"));
    QCOMPARE(loaded.parsed.quiz.question(3999).text, last.text);
    QCOMPARE(loaded.parsed.quiz.question(3999).answers[2].score, last.answers[2].score);
}

// No widget is used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestQuizFile)
#include "tst_quizfile.moc"
