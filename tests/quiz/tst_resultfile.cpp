// Result files: what one holds, what the reader refuses, and how they are
// kept: atomically under a new name, in a drop-box folder as an ordinary
// user, and in the student's data folder while the results folder is out of
// reach, to be delivered on a later start.
#include "tests/support/OrdinaryUser.h"
#include "quiz/ResultFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <sys/stat.h>

namespace {
// The attempt most tests here start from. It has to agree with itself or the reader would refuse
// it: the scores 1 + 0 + 0 give total 1, and the best scores 1 + 1 + 5 give maximum 7. The
// expected text in contents() and the strings replaced in refusals_data() spell out these values,
// so a change here has to be carried over there.
quiz::Attempt sampleAttempt()
{
    quiz::Attempt attempt;
    attempt.name = QStringLiteral("Әлиева Айгүл");
    attempt.group = QStringLiteral("9 Ә");
    attempt.computer = QStringLiteral("lab-07");
    // A fixed offset keeps the tests independent of the machine's own time zone: the file shows
    // +06:00, while the file name carries 10:12:30 as 04:12:30 UTC.
    const QTimeZone almaty(6 * 3600);
    attempt.started = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0), almaty);
    attempt.finished = QDateTime(QDate(2026, 12, 15), QTime(10, 12, 30), almaty);
    attempt.quizTitle = QStringLiteral("Delphi негіздері");
    attempt.quizHash = QByteArray(64, 'a');
    // Each record is question, chosen answer, score, best score. The questions stand out of order
    // on purpose, since the file keeps this order, and answer 0 in the last record means that none
    // was chosen.
    attempt.answers = {{2, 1, 1, 1}, {1, 3, 0, 1}, {3, 0, 0, 5}};
    attempt.total = 1;
    attempt.maximum = 7;
    attempt.grade = QStringLiteral("Жақсы. Бағаңыз: 4.");
    return attempt;
}

// A file that cannot be opened reads as empty, so a comparison with a real result text fails
// instead of passing unnoticed.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestResultFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contents();
    void readsBackWhatItWrites();
    void refusals_data();
    void refusals();
    void namesNeverRepeat();
    void unwritableFolderKeepsItWaiting();
    void nothingWritableIsLostLoudly();
    void dropBoxFolder();
};

// Pins the format byte for byte: the order of the keys, the answers in the order of the attempt,
// and a line feed after the last line too. The sample leaves timedOut alone, which gives
// "ended=answered".
void TestResultFile::contents()
{
    quiz::Attempt attempt = sampleAttempt();
    attempt.name = QStringLiteral("Иванов\nИван"); // typed with a line break: stays one line
    QCOMPARE(quiz::resultFileText(attempt),
             QByteArray("Ondaskor quiz result 1\n"
                        "name=Иванов Иван\n"
                        "class=9 Ә\n"
                        "computer=lab-07\n"
                        "started=2026-12-15T10:00:00+06:00\n"
                        "finished=2026-12-15T10:12:30+06:00\n"
                        "quiz=Delphi негіздері\n"
                        "quiz-sha256=")
                 + QByteArray(64, 'a')
                 + "\nended=answered\n"
                   "answer=2 1 1 1\n"
                   "answer=1 3 0 1\n"
                   "answer=3 0 0 5\n"
                   "total=1\n"
                   "maximum=7\n"
                   "grade=Жақсы. Бағаңыз: 4.\n");
}

// Goes through writer and reader in one step, so it shows that they agree with each other; the
// exact bytes are the business of contents().
void TestResultFile::readsBackWhatItWrites()
{
    quiz::Attempt attempt = sampleAttempt();
    // Covers the other way an attempt can end, which the sample itself does not have.
    attempt.timedOut = true;
    const quiz::ResultRead read = quiz::readResultFile(quiz::resultFileText(attempt));
    // Has to come before the lines below, which look inside the attempt: after a refusal there is
    // none, and the reader's reason is printed instead.
    QVERIFY2(read.attempt, qPrintable(read.problem));
    QCOMPARE(read.attempt->name, attempt.name);
    QCOMPARE(read.attempt->group, attempt.group);
    // QDateTime compares moments, not offsets, so this would also pass for the same time written
    // in another zone. The written offset is checked in contents().
    QCOMPARE(read.attempt->started, attempt.started);
    QCOMPARE(read.attempt->finished, attempt.finished);
    QCOMPARE(read.attempt->quizHash, attempt.quizHash);
    QVERIFY(read.attempt->timedOut);
    QCOMPARE(read.attempt->answers.size(), 3);
    // The second record is still {1, 3, 0, 1}, so the reader does not sort the answers by
    // question.
    QCOMPARE(read.attempt->answers.at(1).answer, 3);
    QCOMPARE(read.attempt->total, 1);
    QCOMPARE(read.attempt->maximum, 7);
    QCOMPARE(read.attempt->grade, attempt.grade);
}

void TestResultFile::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const QByteArray good = quiz::resultFileText(sampleAttempt());
    // Works on a copy and replaces every occurrence. If the text to replace is no longer in the
    // sample, the file stays good and refusals() fails because it is accepted.
    const auto with = [&](const char *from, const char *to) { return QByteArray(good).replace(from, to); };

    QTest::newRow("empty") << QByteArray() << "не файл результата теста";
    QTest::newRow("a quiz file") << QByteArray("Тест\nA\n1\n") << "не файл результата теста";
    QTest::newRow("cut short") << good.first(good.size() - 5) << "файл оборван в строке 15";
    // The total is checked against the sum of the scores: 5 is written, but 1 + 0 + 0 gives 1. The
    // next row breaks the same sum from the other side, with scores that give 0 against a total of
    // 1.
    QTest::newRow("hand-edited total") << with("total=1", "total=5") << "итог не сходится с баллами за ответы";
    QTest::newRow("hand-edited score") << with("answer=2 1 1 1", "answer=2 1 0 1")
                                       << "итог не сходится с баллами за ответы";
    // A score of 2 where the best is 1. Such a record is refused at its own line, before the
    // totals matter.
    QTest::newRow("a score above the best") << with("answer=2 1 1 1", "answer=2 1 2 1") << "строка 10: неверное значение";
    QTest::newRow("a score without an answer") << with("answer=3 0 0 5", "answer=3 0 1 5")
                                               << "строка 12: неверное значение";
    // Answers run from 1 to 3, with 0 for none, so 4 is out of range.
    QTest::newRow("a fourth answer") << with("answer=2 1 1 1", "answer=2 4 1 1") << "строка 10: неверное значение";
    QTest::newRow("a question twice") << with("answer=1 3 0 1", "answer=2 3 0 1") << "строка 11: вопрос записан дважды";
    // The second "class" line is the one reported, so a repeated key can neither replace the first
    // value nor be passed over.
    QTest::newRow("a key twice") << with("class=9 Ә\n", "class=9 Ә\nclass=10\n") << "строка 4: ключ повторяется";
    // A missing key has no line to point at, so the message names the key instead.
    QTest::newRow("a key missing") << with("grade=Жақсы. Бағаңыз: 4.\n", "") << "нет строки «grade»";
    QTest::newRow("an unknown key") << with("class=", "klass=") << "строка 3: неизвестный ключ";
    QTest::newRow("no equals sign") << with("class=9 Ә", "class 9 Ә") << "строка 3: нет «ключ=значение»";
    // 0xD3 opens a two-byte UTF-8 character, but the line feed follows it, so the sequence is
    // broken.
    QTest::newRow("not UTF-8") << with("9 Ә", "9 \xD3") << "строка 3: не UTF-8";
    QTest::newRow("NUL bytes") << with("lab-07", QByteArray("lab\0" "07", 6).constData()) + QByteArray(1, '\0')
                               << "файл повреждён: нулевые байты";
    QTest::newRow("a bad time") << with("10:12:30", "25:12:30") << "строка 6: неверное значение";
    // 09:12:30 is a valid time by itself; it is refused only against the start at 10:00:00.
    QTest::newRow("ends before it starts") << with("T10:12:30", "T09:12:30") << "тест закончен раньше, чем начат";
    QTest::newRow("a bad hash") << with(QByteArray(64, 'a').constData(), "xyz") << "строка 8: неверное значение";
    QTest::newRow("a number with a blank") << with("maximum=7", "maximum= 7") << "строка 14: неверное значение";
    // Twenty nines exceed even an unsigned 64-bit number, about 1.8 × 10^19, so the value has to
    // be refused rather than wrapped or clipped.
    QTest::newRow("a total beyond 64 bits") << with("total=1", "total=99999999999999999999")
                                            << "строка 13: неверное значение";
    // The padding alone is as long as the limit, so together with the good text the file is over
    // it.
    QTest::newRow("too large") << good + QByteArray(quiz::kMaxResultFileSize, '#') << "слишком большой файл";
}

// Runs once for each row above. The exact message is compared, so a file refused for a different
// reason fails as well.
void TestResultFile::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const quiz::ResultRead read = quiz::readResultFile(bytes);
    QVERIFY(!read.attempt);
    QCOMPARE(read.problem, problem);
}

void TestResultFile::namesNeverRepeat()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The same attempt saved many times in the same second.
    QSet<QString> paths;
    for (int i = 0; i < 50; ++i) {
        const quiz::SaveResult saved = quiz::saveResult(dir.path(), sampleAttempt());
        QVERIFY2(!saved.path.isEmpty(), qPrintable(saved.error));
        QVERIFY(saved.path.endsWith(QStringLiteral(".result")));
        // The readable part of the name is the finishing time in UTC and the computer. It is the
        // same for all fifty files, so what follows it has to tell them apart.
        QVERIFY(saved.path.contains(QStringLiteral("20261215-041230-lab-07-")));
        paths.insert(saved.path);
    }
    // The set drops duplicates, so a single repeated path would leave fewer than 50.
    QCOMPARE(paths.size(), 50);
    // Nothing else is left behind: no temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 50);
    QCOMPARE(readAll(*paths.begin()), quiz::resultFileText(sampleAttempt()));
}

// Follows one result through its whole life: refused by the results folder, kept in the pending
// folder, tried again in vain, then delivered once.
void TestResultFile::unwritableFolderKeepsItWaiting()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A results folder below a plain file cannot be written, not even by root.
    const QString blocker = dir.filePath(QStringLiteral("share"));
    QFile block(blocker);
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();
    const QString down = blocker + QStringLiteral("/results");
    // Neither this folder nor its parents exist yet, so keeping the result there also means
    // creating the whole path.
    const QString pending = dir.filePath(QStringLiteral("home/.local/share/Ondaskor/Test/unsent"));

    const quiz::KeepResult kept = quiz::keepResult(sampleAttempt(), down, pending);
    QCOMPARE(kept.where, quiz::KeepResult::Pending);
    // The result is kept, yet the error is still filled in: it tells why the results folder did
    // not take it.
    QVERIFY(!kept.error.isEmpty());
    QVERIFY(kept.path.startsWith(pending));
    QCOMPARE(readAll(kept.path), quiz::resultFileText(sampleAttempt()));

    // Still out of reach: the result keeps waiting.
    QCOMPARE(quiz::deliverPending(pending, down), 0);
    QVERIFY(QFile::exists(kept.path));

    // The share is back: the result moves there, under its name, and no longer waits.
    const QString back = dir.filePath(QStringLiteral("results"));
    QVERIFY(QDir().mkdir(back));
    // The return value counts the results delivered: 0 while the folder is down, 1 now, and 0
    // again below, when nothing is left to send.
    QCOMPARE(quiz::deliverPending(pending, back), 1);
    QVERIFY(!QFile::exists(kept.path));
    const QString delivered = QDir(back).filePath(QFileInfo(kept.path).fileName());
    QCOMPARE(readAll(delivered), quiz::resultFileText(sampleAttempt()));
    QCOMPARE(quiz::deliverPending(pending, back), 0);
}

void TestResultFile::nothingWritableIsLostLoudly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile block(dir.filePath(QStringLiteral("file")));
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();
    // Both folders lie below a plain file, so the fallback fails as well. The caller learns of it
    // from Lost and an error text.
    const quiz::KeepResult kept = quiz::keepResult(sampleAttempt(), block.fileName() + QStringLiteral("/a"),
                                                   block.fileName() + QStringLiteral("/b"));
    QCOMPARE(kept.where, quiz::KeepResult::Lost);
    QVERIFY(!kept.error.isEmpty());
}

// Runs twice when started by root: the root half prepares the folder and starts this same test
// again as an ordinary user, and that child takes the lower half. The environment variable tells
// the child which folder to use.
void TestResultFile::dropBoxFolder()
{
    const QByteArray box = qgetenv("ONDASKOR_DROP_BOX");
    if (testsupport::runningAsRoot()) {
        // The lab's drop-box: the teacher's folder, mode 1733: students may
        // put files in, but not list, read or remove what is there.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A temporary folder is open to its owner only. Without the right to pass through it, the
        // ordinary user could not reach the drop-box inside.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther));
        const QString folder = dir.filePath(QStringLiteral("нәтижелер"));
        QVERIFY(QDir().mkdir(folder));
        // Set with chmod because QFile's permission flags have no sticky bit, and because the mode
        // given by mkdir depends on the umask.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01733), 0);
        QVERIFY(quiz::saveResult(folder, sampleAttempt()).error.isEmpty()); // another student's result

        qputenv("ONDASKOR_DROP_BOX", QFile::encodeName(folder));
        const testsupport::ChildRun run = testsupport::rerunAsOrdinaryUser("dropBoxFolder");
        // Cleared before the child's outcome is checked, so that a failure there does not leave
        // the variable set.
        qunsetenv("ONDASKOR_DROP_BOX");
        QVERIFY2(run.passed, run.output.constData());
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // One result from root and one from the child. Hidden files are counted too, so a
        // temporary file left behind would show up as a third.
        QCOMPARE(files.size(), 2);
        for (const QString &name : files)
            QCOMPARE(readAll(QDir(folder).filePath(name)), quiz::resultFileText(sampleAttempt()));
        // Root must not go on to the lower half: permission bits do not hold it back, so the
        // checks there would prove nothing.
        return;
    }
    // An ordinary user: inside root's run, or a developer's own run (whose
    // own drop-box it is).
    QTemporaryDir own;
    QString folder = QFile::decodeName(box);
    if (folder.isEmpty()) {
        QVERIFY(own.isValid());
        folder = own.path();
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01733), 0);
    }
    // Checked only in root's folder, which the child cannot list. A developer owns the folder made
    // above and may read it.
    if (!box.isEmpty())
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty()); // others' results stay unseen
    const quiz::SaveResult saved = quiz::saveResult(folder, sampleAttempt());
    QVERIFY2(!saved.path.isEmpty(), qPrintable(saved.error));
    // Looking up a known name needs only the right to enter the folder, so this works even where
    // listing is denied.
    QVERIFY(QFile::exists(saved.path));
}

QTEST_GUILESS_MAIN(TestResultFile)
#include "tst_resultfile.moc"
