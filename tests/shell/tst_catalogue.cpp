// The topic catalogue against its naming rules (chapter 1 in content/2/ with
// k = topic − 1, chapter 2 in content/3/ with k = topic − 14) and the
// exceptions that break them; and the rules that turn entries into paths.
#include "shell/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using shell::Action;

// Checks the catalogue's lookup, its topic tree and its path functions against expectations
// written out here a second time. Qt Test runs each slot by itself; one ending in _data first
// fills the table whose rows its partner then reads one at a time with QFETCH. The expected
// entries come from patternEntry(), with entries_data() laying the exceptions over it, so a change
// in the catalogue has to be repeated in one of the two. Only the quiz runner search touches the
// disk, in a temporary folder of its own; the other path checks compare text.
class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data();
    void entries();
    void outOfRange();
    void treeShapeAndTitles();
    void paths();
    void quizRunnerSearch_data();
    void quizRunnerSearch();
};

namespace {
// Indexed by the action's number, so the order must follow shell::Action. Only row names use it: a
// wrong order would mislabel rows, not fail them.
const char *const actionNames[] = {"tree", "theory", "practice", "control", "tasks", "example"};

// What the naming pattern gives, before the exceptions.
QString patternEntry(int topic, Action action)
{
    // Topic 2 gives k = 1 and content/2/1.htm, topic 13 gives k = 12. Topics 0, 1, 14 and 22 lie
    // in neither range.
    if (topic >= 2 && topic <= 13) {
        const QString k = QString::number(topic - 1);
        switch (action) {
        case Action::Tree:
        case Action::Theory: return QStringLiteral("content/2/%1.htm").arg(k);
        case Action::Practice: return QStringLiteral("content/2/%1.1.htm").arg(k);
        case Action::Control: return QStringLiteral("content/2/%1.2.htm").arg(k);
        case Action::Tasks: return QStringLiteral("content/2/%1.3.htm").arg(k);
        case Action::Example: return QStringLiteral("content/2/%1.exe").arg(k);
        }
    }
    if (topic >= 15 && topic <= 21) {
        const QString k = QString::number(topic - 14);
        // Indexed by topic − 15, so topic 17 gives branchdemo. The empty first name holds the
        // place of topic 15, whose example entries_data() clears.
        static const char *const examples[] = {"", "kindsdemo", "branchdemo", "curves", "textdemo", "arraydemo",
                                               "subroutines"};
        switch (action) {
        case Action::Tree:
        case Action::Theory: return QStringLiteral("content/3/2%1.htm").arg(k);
        // Joined with + because "2%12.htm" would make arg() look for place marker %12. Topic 16
        // has k = 2 and gives content/3/222.htm.
        case Action::Practice: return QStringLiteral("content/3/2") + k + QStringLiteral("2.htm");
        case Action::Control: return QStringLiteral("content/3/2") + k + QStringLiteral("3.htm");
        case Action::Tasks: return QStringLiteral("content/3/2") + k + QStringLiteral("4.htm");
        case Action::Example: return QStringLiteral("content/3/%1.exe").arg(QLatin1String(examples[topic - 15]));
        }
    }
    // A null string stands for "no entry", which entries() expects as an empty optional.
    return {};
}
} // namespace

void TestCatalogue::entries_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("expected"); // empty: the action does nothing

    for (int topic = 0; topic < shell::TopicCount; ++topic) {
        for (int action = 0; action < shell::ActionCount; ++action) {
            QString expected = patternEntry(topic, Action(action));
            // The exceptions to the pattern.
            if (topic == 0 && (action == int(Action::Tree) || action == int(Action::Theory)))
                expected = QStringLiteral("content/1/1.htm");
            // The pattern alone would give content/2/8.exe here.
            if (topic == 9 && action == int(Action::Example))
                expected = QStringLiteral("content/2/8.1.exe");
            // Topic 15 keeps its tree, theory and control pages: content/3/21.htm twice and
            // content/3/213.htm.
            if (topic == 15 && (action == int(Action::Practice) || action == int(Action::Tasks)
                                || action == int(Action::Example)))
                expected.clear();
            // The name continues chapter 2's numbering (22 − 14 = 8), but only the tree action has
            // a page; the others stay empty.
            if (topic == 22 && action == int(Action::Tree))
                expected = QStringLiteral("content/3/28.htm");
            QTest::addRow("topic %d %s", topic, actionNames[action]) << topic << action << expected;
        }
    }
}

void TestCatalogue::entries()
{
    QFETCH(int, topic);
    QFETCH(int, action);
    QFETCH(QString, expected);
    const auto found = shell::entry(topic, Action(action));
    QCOMPARE(found.value_or(QString()), expected);
    // Needed besides the comparison above, which would also accept an entry that is present but
    // holds an empty string.
    QCOMPARE(found.has_value(), !expected.isEmpty());
}

void TestCatalogue::outOfRange()
{
    QVERIFY(!shell::entry(-1, Action::Tree));
    QVERIFY(!shell::entry(23, Action::Theory));
}

void TestCatalogue::treeShapeAndTitles()
{
    // Four roots; topics 2-13 under 1, 15-21 under 14; numbers in depth-first order.
    const auto &topics = shell::topics();
    for (int i = 0; i < shell::TopicCount; ++i) {
        const auto &topic = topics[std::size_t(i)];
        QCOMPARE(topic.number, i);
        // −1 marks a root: topics 0, 1, 14 and 22.
        const int parent = (i >= 2 && i <= 13) ? 1 : (i >= 15 && i <= 21) ? 14 : -1;
        QCOMPARE(topic.parent, parent);
    }
    // Titles keep their blanks exactly.
    QCOMPARE(QString::fromUtf8(topics[3].title), QStringLiteral("1.2. Delphi-дің компонентер палитрасы. "));
    // Two blanks stand before the last word, and the title above ends in one; tidying either
    // literal breaks the match.
    QCOMPARE(QString::fromUtf8(topics[21].title), QStringLiteral("2.7 Ішкі бағдарламаларды  ұйымдастыру."));
}

void TestCatalogue::paths()
{
    QCOMPARE(shell::pagePath(QStringLiteral("/opt/ondaskor/"), QStringLiteral("content/2/1.htm")),
             QStringLiteral("/opt/ondaskor/content/2/1.htm"));
    // With or without its closing slash, the folder gives the same path.
    QCOMPARE(shell::pagePath(QStringLiteral("/opt/ondaskor"), QStringLiteral("content/2/1.htm")),
             QStringLiteral("/opt/ondaskor/content/2/1.htm"));
    QCOMPARE(shell::examplePath(QStringLiteral("/home/pupil"), QStringLiteral("content/2/8.1.exe")),
             QStringLiteral("/home/pupil/content/2/8.1.exe"));
    QCOMPARE(shell::helpPagePath(QStringLiteral("/home/pupil")), QStringLiteral("/home/pupil/content/1/help.htm"));
    // The root folder is already a slash, so the result must not begin with two.
    QCOMPARE(shell::helpPagePath(QStringLiteral("/")), QStringLiteral("/content/1/help.htm"));
    QCOMPARE(shell::videoPagePath(QStringLiteral("/home/pupil/")),
             QStringLiteral("/home/pupil/content/video/delphi.html"));
    QCOMPARE(shell::courseQuizPath(QStringLiteral("/opt/ondaskor/")),
             QStringLiteral("/opt/ondaskor/content/test/test.txt"));
}

void TestCatalogue::quizRunnerSearch_data()
{
    QTest::addColumn<QStringList>("runnersIn"); // folders holding an executable Test.exe
    QTest::addColumn<QStringList>("plainFileIn"); // folders holding a Test.exe that cannot run
    QTest::addColumn<QString>("expectedIn");

    QTest::newRow("beside the shell first") << QStringList{"shell", "work", "path"} << QStringList{} << "shell";
    QTest::newRow("then the working folder") << QStringList{"work", "path"} << QStringList{} << "work";
    QTest::newRow("then the search path") << QStringList{"path"} << QStringList{} << "path";
    QTest::newRow("not executable is passed over") << QStringList{"path"} << QStringList{"shell"} << "path";
    // A file that cannot run must not be returned even when there is no other.
    QTest::newRow("nowhere") << QStringList{} << QStringList{"work"} << "";
}

void TestCatalogue::quizRunnerSearch()
{
    QFETCH(QStringList, runnersIn);
    QFETCH(QStringList, plainFileIn);
    QFETCH(QString, expectedIn);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir dir(root.path());
    for (const char *folder : {"shell", "work", "path"})
        QVERIFY(dir.mkpath(QString::fromLatin1(folder)));
    const auto put = [&](const QString &folder, bool executable) {
        QFile file(dir.filePath(folder + QStringLiteral("/Test.exe")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // A newly written file has no execute permission, so without this step it stays the plain
        // kind.
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    for (const QString &folder : runnersIn)
        put(folder, true);
    // A folder named in both lists would keep the execute permission from the first pass; no row
    // does that.
    for (const QString &folder : plainFileIn)
        put(folder, false);

    // The search path is passed as text, so the process's own PATH plays no part. Its first folder
    // does not exist and must be passed over.
    const QString found = shell::findQuizRunner(dir.filePath(QStringLiteral("shell")) + u'/',
                                                dir.filePath(QStringLiteral("work")),
                                                QStringLiteral("/nonexistent") + QDir::listSeparator()
                                                    + dir.filePath(QStringLiteral("path")));
    // Without the check for empty, filePath() would take "/Test.exe" as an absolute path and
    // return it unchanged.
    const QString expected = expectedIn.isEmpty() ? QString() : dir.filePath(expectedIn + QStringLiteral("/Test.exe"));
    QCOMPARE(found, expected);
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
