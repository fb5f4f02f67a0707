// The catalogue against the built textbook folder: every page the shell opens,
// the help and video pages, the course quiz and every example program it
// starts must be where the shell looks for them, so that no button of the
// textbook leads to a missing file.
#include "shell/Catalogue.h"

#include "examples/Programs.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTest>

using shell::Action;

class TestContentCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pages_data();
    void pages();
    void fixedPages_data();
    void fixedPages();
    void examples_data();
    void examples();
    void everyExampleIsStarted();

private:
    QString m_textbook;
};

namespace {
const char *const actionNames[] = {"tree", "theory", "practice", "control", "tasks", "example"};
} // namespace

void TestContentCatalogue::initTestCase()
{
    m_textbook = qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR");
    QVERIFY2(!m_textbook.isEmpty(), "ONDASKOR_TEXTBOOK_DIR names no textbook folder");
    QVERIFY2(QFileInfo(m_textbook).isDir(), qPrintable(m_textbook + QStringLiteral(" is not a folder")));
}

void TestContentCatalogue::pages_data()
{
    QTest::addColumn<QString>("entry");

    for (const shell::Topic &topic : shell::topics()) {
        for (Action action : {Action::Tree, Action::Theory, Action::Practice, Action::Control, Action::Tasks}) {
            if (const auto entry = shell::entry(topic.number, action))
                QTest::addRow("topic %d %s", topic.number, actionNames[int(action)]) << *entry;
        }
    }
}

void TestContentCatalogue::pages()
{
    QFETCH(QString, entry);

    // The shell's program folder is the textbook folder.
    const QFileInfo page(shell::pagePath(m_textbook, entry));
    QVERIFY2(page.isFile(), qPrintable(page.filePath() + QStringLiteral(" is missing")));
    QVERIFY2(page.size() > 0, qPrintable(page.filePath() + QStringLiteral(" is empty")));
}

void TestContentCatalogue::fixedPages_data()
{
    QTest::addColumn<QString>("path");

    // Started from its own folder, the shell finds these under the working
    // folder (help, video) and beside itself (quiz): the textbook folder.
    QTest::newRow("help page") << shell::helpPagePath(m_textbook);
    QTest::newRow("video page") << shell::videoPagePath(m_textbook);
    QTest::newRow("course quiz") << shell::courseQuizPath(m_textbook);
}

void TestContentCatalogue::fixedPages()
{
    QFETCH(QString, path);

    const QFileInfo file(path);
    QVERIFY2(file.isFile(), qPrintable(path + QStringLiteral(" is missing")));
    QVERIFY2(file.size() > 0, qPrintable(path + QStringLiteral(" is empty")));
}

void TestContentCatalogue::examples_data()
{
    QTest::addColumn<QString>("entry");

    for (const shell::Topic &topic : shell::topics()) {
        const auto entry = shell::entry(topic.number, Action::Example);
        if (!entry)
            continue;
        QTest::addRow("topic %d %s", topic.number, qPrintable(*entry)) << *entry;
    }
}

void TestContentCatalogue::examples()
{
    QFETCH(QString, entry);

    // Every "Мысалы" button starts a program: a missing one fails here. The
    // shell starts examples relative to its working folder, normally the
    // textbook folder.
    const QFileInfo program(shell::examplePath(m_textbook, entry));
    QVERIFY2(program.isFile(), qPrintable(program.filePath() + QStringLiteral(" is missing")));
    QVERIFY2(program.isExecutable(), qPrintable(program.filePath() + QStringLiteral(" cannot be started")));
}

void TestContentCatalogue::everyExampleIsStarted()
{
    // A row of the examples' table whose page is no topic's would build a
    // program that no "Мысалы" button starts.
    QSet<QString> inCatalogue;
    for (const shell::Topic &topic : shell::topics()) {
        if (const auto entry = shell::entry(topic.number, Action::Example))
            inCatalogue.insert(*entry);
    }
    for (const examples::Program &program : examples::programs) {
        QVERIFY2(inCatalogue.contains(QString::fromUtf8(program.place)),
                 qPrintable(QStringLiteral("%1 (%2, page %3) is started by no topic")
                                .arg(QString::fromUtf8(program.name), QString::fromUtf8(program.place),
                                     QString::fromUtf8(program.page))));
    }
}

QTEST_GUILESS_MAIN(TestContentCatalogue)
#include "tst_content_catalogue.moc"
