// The lab's settings (the system file, the user's over it, --results over
// both) and the order of an attempt (every order reachable, each answer
// keeping its score).
#include "quiz/Settings.h"
#include "quiz/Shuffle.h"
#include "quiz/Startup.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using Keys = QMap<QString, QString>;

class TestQuizSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void precedence_data();
    void precedence();
    void commandLine_data();
    void commandLine();
    void fileOrderIsTheFile();
    void everyOrderIsReachable();
    void sameSeedSameOrder();

private:
    // Both settings files live in here. The folder exists as long as the test object and is
    // removed with it, so no run sees the files of another.
    QTemporaryDir m_dir;
};

namespace {
// The file ends up holding exactly the given keys. A name such as "Quiz/Shuffle" is stored as the
// key Shuffle in the section Quiz.
void writeKeys(const QString &path, const Keys &keys)
{
    QSettings file(path, QSettings::IniFormat);
    // The same two paths are used for every row, so without this a key from an earlier row would
    // still be there for the next one.
    file.clear();
    for (auto key = keys.begin(); key != keys.end(); ++key)
        file.setValue(key.key(), key.value());
    // The keys must be on disk before loadSettings opens the same file through its own QSettings.
    file.sync();
}
} // namespace

// QTest calls this once before the other slots. setPath affects just the QSettings objects created
// afterwards, so it has to come before the first loadSettings; otherwise the settings of the
// computer running the test would be read.
void TestQuizSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The two scopes' folders, as /etc/xdg and ~/.config are on a lab computer.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_dir.filePath(QStringLiteral("etc-xdg")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("home-config")));
}

// The first three columns are the inputs, the others the settings expected from them. A later
// source replaces an earlier one key by key, not file by file.
void TestQuizSettings::precedence_data()
{
    QTest::addColumn<Keys>("system");
    QTest::addColumn<Keys>("user");
    QTest::addColumn<QString>("resultsOption");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("shuffle");
    QTest::addColumn<qint64>("limitMs"); // -1: none
    QTest::addColumn<bool>("review");
    QTest::addColumn<bool>("askName");

    QTest::newRow("nothing set: today's quiz") << Keys {} << Keys {} << QString() << QString() << false
                                               << qint64(-1) << true << false;
    // 20 minutes become 20 × 60,000 = 1,200,000 ms. Nothing sets AskName here: it is expected to
    // be on because there is a results folder.
    QTest::newRow("the system file sets a lab")
        << Keys {{"Results/Folder", "/srv/нәтиже"}, {"Quiz/Shuffle", "true"}, {"Quiz/TimeLimitMinutes", "20"}}
        << Keys {} << QString() << "/srv/нәтиже" << true << qint64(20 * 60'000) << true << true;
    // The user's file doesn't name a folder, so the system's folder stays, while Shuffle and
    // Review are replaced. "off" must be read as false, just like "false".
    QTest::newRow("the user's file wins over the system's")
        << Keys {{"Results/Folder", "/srv/r"}, {"Quiz/Shuffle", "true"}, {"Quiz/Review", "true"}}
        << Keys {{"Quiz/Shuffle", "false"}, {"Quiz/Review", "off"}} << QString() << "/srv/r" << false << qint64(-1)
        << false << true;
    QTest::newRow("--results wins over both files")
        << Keys {{"Results/Folder", "/srv/r"}} << Keys {{"Results/Folder", "/home/r"}} << "/mnt/class"
        << "/mnt/class" << false << qint64(-1) << true << true;
    // The name is asked whenever a results folder is known, even if it comes from the command line
    // and neither file has a key.
    QTest::newRow("--results alone asks the name") << Keys {} << Keys {} << "/mnt/class" << "/mnt/class" << false
                                                   << qint64(-1) << true << true;
    // An explicit AskName wins over what the folder would imply; the next row shows the same in
    // the other direction, with "yes" read as true.
    QTest::newRow("the name step switched off")
        << Keys {{"Results/Folder", "/srv/r"}, {"Quiz/AskName", "false"}} << Keys {} << QString() << "/srv/r"
        << false << qint64(-1) << true << false;
    QTest::newRow("the name step without a results folder")
        << Keys {{"Quiz/AskName", "yes"}} << Keys {} << QString() << QString() << false << qint64(-1) << true << true;
    // Fractions of a minute are accepted: 0.5 × 60,000 = 30,000 ms.
    QTest::newRow("half a minute") << Keys {{"Quiz/TimeLimitMinutes", "0.5"}} << Keys {} << QString() << QString()
                                   << false << qint64(30'000) << true << false;
    // Zero, a negative number and a word all lead to no limit, not to a quiz that is over as soon
    // as it starts.
    QTest::newRow("zero minutes is no limit") << Keys {{"Quiz/TimeLimitMinutes", "0"}} << Keys {} << QString()
                                              << QString() << false << qint64(-1) << true << false;
    QTest::newRow("negative minutes are no limit") << Keys {{"Quiz/TimeLimitMinutes", "-5"}} << Keys {} << QString()
                                                   << QString() << false << qint64(-1) << true << false;
    QTest::newRow("words for minutes are no limit")
        << Keys {{"Quiz/TimeLimitMinutes", "жиырма"}} << Keys {} << QString() << QString() << false << qint64(-1)
        << true << false;
    // The user's value is picked before it is interpreted. Since "иә" can't be read as a boolean,
    // the result is the default false, and the system's "true" doesn't come back.
    QTest::newRow("nonsense in the user's file gives the default")
        << Keys {{"Quiz/Shuffle", "true"}} << Keys {{"Quiz/Shuffle", "иә"}} << QString() << QString() << false
        << qint64(-1) << true << false;
}

void TestQuizSettings::precedence()
{
    // QFETCH is a macro, and a type with a comma in it would be split into two arguments. The
    // alias Keys avoids that.
    QFETCH(Keys, system);
    QFETCH(Keys, user);
    QFETCH(QString, resultsOption);
    // Both files are rewritten for every row, also when a row has no keys, so that neither scope
    // keeps anything from the row before.
    writeKeys(m_dir.filePath(QStringLiteral("etc-xdg/Ondaskor/Test.conf")), system);
    writeKeys(m_dir.filePath(QStringLiteral("home-config/Ondaskor/Test.conf")), user);

    const quiz::Settings settings = quiz::loadSettings(resultsOption);
    // QTEST compares the value with the column of the given name in the current row, so the names
    // must match those in precedence_data.
    QTEST(settings.resultsFolder, "folder");
    QTEST(settings.shuffle, "shuffle");
    // An empty limit becomes -1, the number the table uses for "none".
    QTEST(settings.timeLimitMs.value_or(-1), "limitMs");
    QTEST(settings.review, "review");
    QTEST(settings.askName, "askName");
}

// The arguments are listed without the program name. The "fault" column says whether there is a
// complaint, and the other columns state what must be filled in even when there is one.
void TestQuizSettings::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("quizPath");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("summaryFolder");
    QTest::addColumn<QString>("summaryQuiz");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("fault");
    QTest::newRow("a quiz") << QStringList {"тест 1.txt"} << "тест 1.txt" << QString() << QString() << QString()
                            << ";" << false;
    QTest::newRow("results before the quiz") << QStringList {"--results", "/mnt/r", "t.txt"} << "t.txt" << "/mnt/r"
                                             << QString() << QString() << ";" << false;
    QTest::newRow("results after the quiz") << QStringList {"t.txt", "--results", "/mnt/r"} << "t.txt" << "/mnt/r"
                                            << QString() << QString() << ";" << false;
    // The option has no value, which is a fault, but the quiz path given before it must still be
    // recognised.
    QTest::newRow("results without a folder") << QStringList {"t.txt", "--results"} << "t.txt" << QString()
                                              << QString() << QString() << ";" << true;
    QTest::newRow("summary") << QStringList {"--summary", "/mnt/r"} << QString() << QString() << "/mnt/r"
                             << QString() << ";" << false;
    QTest::newRow("summary of one quiz, commas")
        << QStringList {"--summary", "/mnt/r", "--quiz", "t.txt", "--csv-separator", ","} << QString() << QString()
        << "/mnt/r" << "t.txt" << "," << false;
    // A separator that isn't accepted leaves the default ";" in place and sets a fault.
    QTest::newRow("summary, an odd separator") << QStringList {"--summary", "/mnt/r", "--csv-separator", "|"}
                                               << QString() << QString() << "/mnt/r" << QString() << ";" << true;
    // The two modes exclude each other. Both fields are filled all the same, and the fault is what
    // tells the caller not to go on.
    QTest::newRow("summary and a quiz to run") << QStringList {"--summary", "/mnt/r", "t.txt"} << "t.txt"
                                               << QString() << "/mnt/r" << QString() << ";" << true;
}

void TestQuizSettings::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, separator);
    QFETCH(bool, fault);
    // The parser expects the program name as the first entry, as in a real argument list, so one
    // is put in front.
    const quiz::CommandLine command = quiz::parseCommandLine(QStringList {QStringLiteral("Test.exe")} + arguments);
    QTEST(command.quizPath, "quizPath");
    QTEST(command.results, "results");
    QTEST(command.summaryFolder, "summaryFolder");
    QTEST(command.summaryQuiz, "summaryQuiz");
    // front() needs a string that isn't empty, so every row has to name a separator, even where it
    // is the default.
    QCOMPARE(command.separator, separator.front());
    QCOMPARE(!command.fault.isEmpty(), fault);
}

void TestQuizSettings::fileOrderIsTheFile()
{
    const quiz::QuizOrder order = quiz::fileOrder(3);
    QCOMPARE(order.questions, (QList<qsizetype> {0, 1, 2}));
    // One identity order is expected per question, so the answers list is as long as the questions
    // list.
    QCOMPARE(order.answers, (QList<std::array<int, 3>> {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}}));
}

// 400 attempts give 400 question orders and 1200 answer orders. With a fair shuffle the chance of
// missing one given order in 400 tries is (5/6)^400, far below anything that matters, and the
// fixed seed makes each run repeat the last.
void TestQuizSettings::everyOrderIsReachable()
{
    // Three questions: 6 orders of the questions, 6 of each one's answers.
    QSet<QList<qsizetype>> questionOrders;
    QSet<QList<int>> answerOrders;
    QRandomGenerator random(2026);
    for (int attempt = 0; attempt < 400; ++attempt) {
        const quiz::QuizOrder order = quiz::shuffledOrder(3, random);
        // The sorting is done on a copy, because the order itself is still needed for the set
        // below.
        QList<qsizetype> sorted = order.questions;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (QList<qsizetype> {0, 1, 2})); // each question once
        questionOrders.insert(order.questions);
        for (const std::array<int, 3> &answers : order.answers) {
            QList<int> shown(answers.begin(), answers.end());
            // This insert has to come before the sort. Afterwards every order would read 0, 1, 2,
            // and the set would never grow beyond one entry.
            answerOrders.insert(shown);
            std::sort(shown.begin(), shown.end());
            QCOMPARE(shown, (QList<int> {0, 1, 2}));
        }
    }
    // Each order has been checked to be a permutation of three items, so 3! = 6 is the most a set
    // can hold, and reaching it means that all of them occurred.
    QCOMPARE(questionOrders.size(), 6);
    QCOMPARE(answerOrders.size(), 6);
}

// The generator is passed in, so the seed decides the whole order: two generators in the same
// state must lead to equal questions and equal answers.
void TestQuizSettings::sameSeedSameOrder()
{
    QRandomGenerator first(7);
    QRandomGenerator second(7);
    const quiz::QuizOrder a = quiz::shuffledOrder(40, first);
    const quiz::QuizOrder b = quiz::shuffledOrder(40, second);
    QCOMPARE(a.questions, b.questions);
    QCOMPARE(a.answers, b.answers);
    // Without this, a shuffle that does nothing would pass the two comparisons above. One in 40!
    // orders equals the file's, and the fixed seed keeps the outcome the same in each run.
    QVERIFY(a.questions != quiz::fileOrder(40).questions);
}

QTEST_GUILESS_MAIN(TestQuizSettings)
#include "tst_quizsettings.moc"
