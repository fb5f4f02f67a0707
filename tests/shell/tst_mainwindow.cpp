// The main textbook window driven as a student drives it: the contents tree,
// the page buttons, "Мысалы", "ТЕСТ", the close picture and the windows it
// opens, with the shell's folder and the working folder kept apart.
#include "common/ClickableLabel.h"
#include "HtmlView.h"
#include "ModalCatcher.h"
#include "ShellFixture.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"
#include "common/Application.h"
#include "common/Messages.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>

using shell::TForm1;

// Runs the main form under Qt Test with simulated clicks and checks what comes out: pages
// requested from its web view, programs started, message boxes and windows shown. init() builds a
// ShellFixture before every test function and data row, and cleanup() drops it, so no test works
// on the windows of the one before. Tests that click call showForm() first, since the first
// activation selects the introduction, and then move with pick() and the buttons. pages() records
// requests with a QSignalSpy and has requestedPages() turn them into paths that can be compared
// with its table.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstActivationOpensIntroduction();
    void titlesAndSingleExpand();
    void pages_data();
    void pages();
    void exampleStarted_data();
    void exampleStarted();
    void missingExampleIsReported();
    void quizRunnerGetsTheCourseQuiz();
    void closePictureEndsTheProcess();
    void reopenKeepsTheTopic();
    void aboutPlacement_data();
    void aboutPlacement();
    void helpIconOpensAboutThenHelp();
    void videoButtonNavigatesEachTime();
    void helpPageBuiltAtCreation();
    void accessibleNames();
    void draggingTheTitleTabMovesTheWindow();

private:
    TForm1 *form() { return m_fixture->book->windows().Form1; }
    void showForm();
    void pick(int topic);
    QStringList requestedPages(const QSignalSpy &spy) const;

    std::unique_ptr<ShellFixture> m_fixture;
};

void TestMainWindow::init()
{
    m_fixture = std::make_unique<ShellFixture>();
}

// Without this reset the next init() would have two fixtures alive at once, because make_unique
// builds the new one before the assignment releases the old one.
void TestMainWindow::cleanup()
{
    m_fixture.reset();
}

// Waits until the window system has exposed the window, so that the clicks and visibility checks
// that follow meet a window really on screen.
void TestMainWindow::showForm()
{
    form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(form()));
}

// Clicks the topic's node, opening its chapter first as a student must.
void TestMainWindow::pick(int topic)
{
    QTreeWidget *tree = form()->TntTreeView1;
    QTreeWidgetItem *node = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, TForm1::TopicRole).toInt() == topic)
            node = *it;
    QVERIFY(node);
    // A topic in a closed branch has no place on screen to click. The recursion clicks the chapter
    // node, which opens the branch: from a fresh window pick(4) clicks chapter 1 and then topic 4,
    // while a following pick(7) clicks topic 7 alone.
    if (node->parent() && !node->parent()->isExpanded())
        pick(node->parent()->data(0, TForm1::TopicRole).toInt());
    // Scrolling comes before measuring, because visualItemRect() gives the place at the current
    // scroll position. That rectangle is in viewport coordinates, which is why the click goes to
    // the viewport and not to the tree itself.
    tree->scrollToItem(node);
    const QRect place = tree->visualItemRect(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(place.left() + 10, place.center().y()));
    QCoreApplication::processEvents(); // the branches open and close after the click
    QCOMPARE(tree->currentItem(), node);
}

// The first argument of each recorded signal is the requested URL. Paths are made relative to the
// program folder, so a page taken from elsewhere, such as the working folder, would not match the
// "content/..." entries of the table.
QStringList TestMainWindow::requestedPages(const QSignalSpy &spy) const
{
    QStringList pages;
    for (const QList<QVariant> &call : spy)
        pages << QDir(m_fixture->programFolder).relativeFilePath(call.at(0).toUrl().toLocalFile());
    return pages;
}

void TestMainWindow::firstActivationOpensIntroduction()
{
    // Nothing may be requested before the window is first shown. The next check uses
    // isVisibleTo(), because isVisible() is false for every child of a window that is not shown;
    // it proves that the example button is hidden by the activation and not from the start.
    QCOMPARE(form()->WebBrowser1->requestedUrl(), QUrl());
    QVERIFY(form()->Button1->isVisibleTo(form()));
    showForm();
    QCOMPARE(form()->TntTreeView1->currentItem(), form()->TntTreeView1->topLevelItem(0));
    // The program folder ends in a slash, so paths are appended to it directly; the working folder
    // does not, and the tests add the slash themselves.
    QCOMPARE(form()->WebBrowser1->requestedUrl().toLocalFile(), m_fixture->programFolder + "content/1/1.htm");
    QCOMPARE(form()->CurrentTopic, 0);
    QVERIFY(!form()->Button1->isVisible());
    QVERIFY(form()->TntTreeView1->hasFocus());
}

void TestMainWindow::titlesAndSingleExpand()
{
    showForm();
    QTreeWidget *tree = form()->TntTreeView1;
    QCOMPARE(tree->topLevelItemCount(), 4);
    QVERIFY(!form()->TntMemo1->isVisible());
    // Every node shows the title from the hidden list, in depth-first order.
    const QStringList titles = form()->TntMemo1->toPlainText().split(u'\n');
    // The 23 titles cover the introduction, both chapters with their topics, and the project, so a
    // line added to or lost from the hidden list shifts every title after it. The comparison is
    // exact, down to the trailing space of title 3.
    QCOMPARE(titles.size(), 23);
    int i = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++i)
        QCOMPARE((*it)->text(0), titles.at(i));
    QCOMPARE(titles.at(3), QStringLiteral("1.2. Delphi-дің компонентер палитрасы. "));

    QTreeWidgetItem *chapter1 = tree->topLevelItem(1);
    QTreeWidgetItem *chapter2 = tree->topLevelItem(2);
    QVERIFY(!chapter1->isExpanded() && !chapter2->isExpanded());
    pick(4);
    QVERIFY(chapter1->isExpanded());
    // Chapter 1 is already open, so this pick does not click its node again; the check is that
    // moving within a chapter leaves its branch open.
    pick(7);
    QVERIFY(chapter1->isExpanded());
    // Picking in the other chapter closes the first one's branch.
    pick(18);
    QVERIFY(chapter2->isExpanded());
    QVERIFY(!chapter1->isExpanded());
    // Node 22 stands at the top level outside both chapters, and picking it must still close the
    // branch left open.
    pick(22);
    QVERIFY(!chapter2->isExpanded());
}

void TestMainWindow::pages_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("pages"); // requested after the introduction, in order
    QTest::addColumn<bool>("exampleVisible");
    QTest::addColumn<int>("topic");

    // Steps on hidden buttons are skipped by pages(), so a missing page tells that its button was
    // hidden. Here five buttons are tried and only theory adds a page.
    QTest::newRow("introduction has only theory")
        << QStringList{"theory", "practice", "control", "tasks", "example"} << QStringList{"content/1/1.htm"}
        << false << 0;
    QTest::newRow("practice reveals the example")
        << QStringList{"tree 2", "practice"} << QStringList{"content/2/1.htm", "content/2/1.1.htm"} << true << 2;
    QTest::newRow("all four pages")
        << QStringList{"tree 9", "theory", "practice", "control", "tasks"}
        << QStringList{"content/2/8.htm", "content/2/8.htm", "content/2/8.1.htm", "content/2/8.2.htm",
                       "content/2/8.3.htm"}
        << true << 9;
    QTest::newRow("theory page keeps the example shown")
        << QStringList{"tree 2", "practice", "theory"}
        << QStringList{"content/2/1.htm", "content/2/1.1.htm", "content/2/1.htm"} << true << 2;
    // Three buttons are tried after the pick but only one page follows the theory page, so
    // practice and one of the other two must be hidden.
    QTest::newRow("topic without practice")
        << QStringList{"tree 15", "practice", "tasks", "control"}
        << QStringList{"content/3/21.htm", "content/3/213.htm"} << false << 15;
    // Picking chapter node 14 requests nothing and leaves topic 5 current, so the theory button
    // goes back to content/2/4.htm. The example button, shown by the practice page, is hidden by
    // that pick.
    QTest::newRow("chapter node keeps the topic")
        << QStringList{"tree 5", "practice", "tree 14", "theory"}
        << QStringList{"content/2/4.htm", "content/2/4.1.htm", "content/2/4.htm"} << false << 5;
    QTest::newRow("project works only from the tree")
        << QStringList{"tree 22", "theory", "practice"} << QStringList{"content/3/28.htm"} << false << 22;
    QTest::newRow("practice twice")
        << QStringList{"tree 3", "practice", "practice"}
        << QStringList{"content/2/2.htm", "content/2/2.1.htm", "content/2/2.1.htm"} << true << 3;
}

void TestMainWindow::pages()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, pages);
    QFETCH(bool, exampleVisible);
    QFETCH(int, topic);

    showForm();
    // The spy is attached after the window is shown, so the introduction requested by the first
    // activation is not in the list.
    QSignalSpy requests(form()->WebBrowser1, &shell::HtmlView::requested);
    const QHash<QString, QPushButton *> buttons{{"theory", form()->TntButton1},
                                                {"practice", form()->TntButton2},
                                                {"control", form()->TntButton3},
                                                {"tasks", form()->TntButton4},
                                                {"example", form()->Button1}};
    // "tree 15" picks the node whose topic number follows the five characters of "tree ". Any
    // other step must be a key of the table above, since an unknown name yields a null button.
    for (const QString &step : steps) {
        if (step.startsWith(u"tree "))
            pick(step.mid(5).toInt());
        else if (buttons.value(step)->isVisible())
            QTest::mouseClick(buttons.value(step), Qt::LeftButton);
    }
    QCOMPARE(requestedPages(requests), pages);
    QCOMPARE(form()->Button1->isVisible(), exampleVisible);
    QCOMPARE(form()->CurrentTopic, topic);
}

void TestMainWindow::exampleStarted_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("program");
    QTest::newRow("crossword") << 2 << "content/2/1.exe";
    QTest::newRow("timetable keeps the practice number") << 9 << "content/2/8.1.exe";
    QTest::newRow("curves") << 18 << "content/3/curves.exe";
    QTest::newRow("subroutines") << 21 << "content/3/subroutines.exe";
}

void TestMainWindow::exampleStarted()
{
    QFETCH(int, topic);
    QFETCH(QString, program);
    // Examples hang off the working folder, not the shell's folder.
    const QString path = QDir(m_fixture->workFolder).filePath(program);
    // The marker program has to be in place before the click that starts it.
    ShellFixture::putMarkerProgram(path);
    showForm();
    pick(topic);
    // The example button appears only once the practice page has been opened, so this click cannot
    // be left out.
    QTest::mouseClick(form()->TntButton2, Qt::LeftButton);
    QVERIFY(form()->Button1->isVisible());
    QTest::mouseClick(form()->Button1, Qt::LeftButton);
    // The started program is a separate process and leaves its trace in its own time, hence the
    // polling comparison.
    QTRY_COMPARE(ShellFixture::startedWith(path), QString());
}

void TestMainWindow::missingExampleIsReported()
{
    showForm();
    pick(4);
    QTest::mouseClick(form()->TntButton2, Qt::LeftButton);
    // The catcher must exist before the click, because a modal message box would otherwise hold
    // the test inside mouseClick(). No marker was put down for topic 4, so content/2/3.exe is
    // missing from the working folder.
    ModalCatcher catcher;
    QTest::mouseClick(form()->Button1, Qt::LeftButton);
    QTRY_COMPARE(catcher.boxes().size(), 1);
    QVERIFY(catcher.texts().at(0).endsWith(QDir(m_fixture->workFolder).filePath("content/2/3.exe")));
    QCOMPARE(catcher.boxes().at(0).title, common::programTitle());
}

void TestMainWindow::quizRunnerGetsTheCourseQuiz()
{
    // The runner lies beside the shell; the working folder is elsewhere.
    const QString runner = m_fixture->programFolder + "Test.exe";
    ShellFixture::putMarkerProgram(runner);
    showForm();
    QTest::mouseClick(form()->SpeedButton1, Qt::LeftButton);
    QTRY_COMPARE(ShellFixture::startedWith(runner), m_fixture->programFolder + "content/test/test.txt");
}

void TestMainWindow::closePictureEndsTheProcess()
{
    showForm();
    QTest::mouseClick(form()->Image1, Qt::LeftButton);
    // The fixture counts the request to end, so the test process itself goes on and can check the
    // result.
    QCOMPARE(m_fixture->endRequests, 1);
    QCOMPARE(form()->Image1->toolTip(), QStringLiteral("Жабу"));
    QCOMPARE(form()->Image1->accessibleName(), QStringLiteral("Жабу"));
}

void TestMainWindow::reopenKeepsTheTopic()
{
    showForm();
    pick(5);
    QTest::mouseClick(form()->TntButton2, Qt::LeftButton);
    form()->close();
    QVERIFY(!form()->isVisible());
    // The second activation must not act like the first, which opens the introduction: topic,
    // selected node, practice page and example button all stay as they were before close().
    showForm();
    QCOMPARE(form()->CurrentTopic, 5);
    QCOMPARE(form()->TntTreeView1->currentItem()->data(0, TForm1::TopicRole).toInt(), 5);
    QCOMPARE(form()->WebBrowser1->requestedUrl().toLocalFile(), m_fixture->programFolder + "content/2/4.1.htm");
    QVERIFY(form()->Button1->isVisible());
}

void TestMainWindow::aboutPlacement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("expected");
    // The width is 810 and centred: (800 - 810) / 2 = -5, (1024 - 810) / 2 = 107, and (1367 - 810)
    // / 2 = 278.5, which becomes 278. The top stays at 150, and the height of 684 gives way to 600
    // on the lowest screen.
    QTest::newRow("800 x 600, partly off the left edge") << QSize(800, 600) << QRect(-5, 150, 810, 600);
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QRect(107, 150, 810, 684);
    QTest::newRow("odd sizes round down") << QSize(1367, 769) << QRect(278, 150, 810, 684);
}

void TestMainWindow::aboutPlacement()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, expected);
    QCOMPARE(shell::aboutGeometry(screen), expected);
}

void TestMainWindow::helpIconOpensAboutThenHelp()
{
    showForm();
    shell::TForm2 *about = m_fixture->book->windows().Form2;
    shell::TForm3 *help = m_fixture->book->windows().Form3;
    QStringList seen;
    // Both dialogs are modal and hold the click that opens them, so each next step is queued
    // beforehand and runs in the dialog's own event loop. The outer timer fires inside About and
    // queues the inner one, which fires inside Help and closes it. Only then does the click on
    // TntLabel7 return, and closing About in turn releases the click on Image2.
    QTimer::singleShot(0, this, [&] {
        seen << QApplication::activeModalWidget()->objectName();
        QTimer::singleShot(0, this, [&] {
            seen << QApplication::activeModalWidget()->objectName();
            help->close();
        });
        QTest::mouseClick(about->TntLabel7, Qt::LeftButton);
        // Back in the About window once Help is closed.
        seen << QApplication::activeModalWidget()->objectName();
        QTest::mouseClick(about->TntSpeedButton1, Qt::LeftButton);
    });
    QTest::mouseClick(form()->Image2, Qt::LeftButton);
    QCOMPARE(seen, (QStringList{"Form2", "Form3", "Form2"}));
    QVERIFY(!about->isVisible());
    QCOMPARE(form()->Image2->toolTip(), QStringLiteral("көмек"));
}

void TestMainWindow::videoButtonNavigatesEachTime()
{
    showForm();
    shell::TForm5 *video = m_fixture->book->windows().Form5;
    // Two clicks must give two requests, even though the window is already open at the second one.
    // The video page comes from the working folder, not from the program folder.
    QSignalSpy requests(video->WebBrowser1, &shell::HtmlView::requested);
    QTest::mouseClick(form()->Button2, Qt::LeftButton);
    QVERIFY(video->isVisible());
    QTest::mouseClick(form()->Button2, Qt::LeftButton);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).at(0).toUrl().toLocalFile(), m_fixture->workFolder + "/content/video/delphi.html");
    QVERIFY(form()->isVisible()); // modeless: the textbook stays usable
    QVERIFY(!video->isModal());
}

void TestMainWindow::helpPageBuiltAtCreation()
{
    // No window is shown in this test: the help page must already have been requested when the
    // fixture has built the windows.
    QCOMPARE(m_fixture->book->windows().Form3->WebBrowser1->requestedUrl().toLocalFile(),
             m_fixture->workFolder + "/content/1/help.htm");
}

void TestMainWindow::accessibleNames()
{
    QWidget *tab = form()->findChild<QWidget *>(QStringLiteral("TitleTab"));
    QVERIFY(tab);
    QCOMPARE(tab->accessibleName(), form()->windowTitle().trimmed());
    QVERIFY(tab->accessibleName().startsWith(QStringLiteral("ДАРЫНДЫ")));
    QCOMPARE(form()->TntTreeView1->accessibleName(), QStringLiteral("Мазмұны"));
    QCOMPARE(form()->Image1->accessibleName(), QStringLiteral("Жабу"));
    QCOMPARE(form()->Image2->accessibleName(), QStringLiteral("көмек"));
    QVERIFY(!form()->WebBrowser1->accessibleName().isEmpty());
}

void TestMainWindow::draggingTheTitleTabMovesTheWindow()
{
    showForm();
    QWidget *tab = form()->findChild<QWidget *>(QStringLiteral("TitleTab"));
    const QPoint before = form()->pos();
    const QPoint grip(400, 10);
    QTest::mousePress(tab, Qt::LeftButton, {}, grip);
    // The event is built by hand to say that the left button is held during the move: NoButton is
    // the button that changed, LeftButton the one that is down. The offset of 30, 20 from the grip
    // is the distance the window must travel.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)), QPointF(tab->mapToGlobal(grip + QPoint(30, 20))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tab, &move);
    QTest::mouseRelease(tab, Qt::LeftButton, {}, grip + QPoint(30, 20));
    // The window system may carry out the move later, so the position is polled.
    QTRY_COMPARE(form()->pos(), before + QPoint(30, 20));
}

int main(int argc, char **argv)
{
    // Both settings must come before the application object: Qt reads the shared context attribute
    // when the application is constructed, and WebEngine reads the variable when it starts.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The tests need this application class with its themed look, so main() is written out instead
    // of using QTEST_MAIN. The value returned by qExec() becomes the exit code and is zero only
    // when nothing failed.
    common::Application app(argc, argv, common::Application::Look::Themed);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
