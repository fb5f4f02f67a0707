// The main textbook window driven as a student drives it, opened as the
// program opens it (start screen, then "Ашу", shown modally): its controls
// as its definition places them, the contents tree, the page buttons,
// "Мысалы", "ТЕСТ", the close picture, the shape, and the windows it opens,
// with the shell's folder and the working folder kept apart.
#include "tests/support/ModalCatcher.h"
#include "tests/shell/PdfText.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/WindowTesting.h"
#include "common/Application.h"
#include "common/ClickableLabel.h"
#include "common/Messages.h"
#include "common/Window.h"
#include "shell/AboutWindow.h"
#include "shell/HelpWindow.h"
#include "shell/HtmlView.h"
#include "shell/PageNames.h"
#include "shell/TextbookWindow.h"
#include "shell/VideoWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>

using shell::TextbookWindow;
using testsupport::control;

// Each test function, and each row of its data, runs against a shell of its own that init() builds
// and cleanup() tears down. Most steps run in a lambda handed to withTextbook(), while the window
// is shown modally. A failing QVERIFY or QCOMPARE in there returns from the lambda only, so
// whatever follows withTextbook() still runs.
class TestTextbookWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsFollowTheirTable_data();
    void controlsFollowTheirTable();
    void tabOrderAndFirstFocus();
    void shapeAsApplied();
    void altF4ClosesTheWindow();
    void firstActivationOpensIntroduction();
    void titlesAndSingleExpand();
    void pages_data();
    void pages();
    void exampleStarted_data();
    void exampleStarted();
    void keyboardAloneOpensPracticeExampleAndQuiz();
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
    void pdfFileNames_data();
    void pdfFileNames();
    void printSavesThePageAsPdf_data();
    void printSavesThePageAsPdf();

private:
    // Asks the fixture anew on each call, so it stays right after printSavesThePageAsPdf() swaps
    // in another fixture. It needs m_fixture set, so it works only between init() and cleanup().
    TextbookWindow *form() { return m_fixture->book->textbookWindow(); }
    // Searches the textbook window alone. Controls of the About, Help and Video windows are
    // fetched by calling control() on those windows, since names such as "WebBrowser1" recur
    // there.
    template<typename T = QWidget>
    T *child(const char *name) { return control<T>(form(), name); }
    void withTextbook(const std::function<void()> &steps) { m_fixture->withTextbook(steps); }
    void pick(int topic);
    // Turns the recorded requested() signals into paths relative to the program folder, in the
    // order they were emitted.
    QStringList requestedPages(const QSignalSpy &spy) const;

    // Owns the shell under test with its folders. Widgets taken from it must not be used after it
    // is reset or replaced.
    std::unique_ptr<ShellFixture> m_fixture;
};

void TestTextbookWindow::init()
{
    m_fixture = std::make_unique<ShellFixture>();
}

void TestTextbookWindow::cleanup()
{
    // Destroys the old shell before the next init() builds one; the assignment in init() alone
    // would construct the new fixture while the old one still lived.
    m_fixture.reset();
}

// Clicks the topic's node, opening its chapter first as a student must.
void TestTextbookWindow::pick(int topic)
{
    auto *tree = child<QTreeWidget>("TntTreeView1");
    QTreeWidgetItem *node = nullptr;
    // The iterator also reaches nodes in collapsed branches, so a topic is found before its
    // chapter is open.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, TextbookWindow::TopicRole).toInt() == topic)
            node = *it;
    // On an unknown topic this leaves pick() only; the test is marked failed, but its caller
    // carries on.
    QVERIFY(node);
    // The chapter is opened by a real click on its own node, through this same method. For pick(4)
    // with everything closed, chapter 1 is clicked first and then topic 4. The recursion ends at a
    // node that has no parent or whose parent is already open.
    if (node->parent() && !node->parent()->isExpanded())
        pick(node->parent()->data(0, TextbookWindow::TopicRole).toInt());
    // visualItemRect() gives viewport coordinates, so a node scrolled out of sight would put the
    // click outside the viewport.
    tree->scrollToItem(node);
    const QRect place = tree->visualItemRect(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(place.left() + 10, place.center().y()));
    QCoreApplication::processEvents(); // the branches open and close after the click
    QCOMPARE(tree->currentItem(), node);
}

QStringList TestTextbookWindow::requestedPages(const QSignalSpy &spy) const
{
    QStringList pages;
    // The signal's first argument is the URL. With the program folder as base, programFolder +
    // "content/1/1.htm" becomes "content/1/1.htm", which is how pages_data() writes its pages.
    for (const QList<QVariant> &call : spy)
        pages << QDir(m_fixture->programFolder).relativeFilePath(call.at(0).toUrl().toLocalFile());
    return pages;
}

void TestTextbookWindow::controlsFollowTheirTable_data()
{
    // Places in the client area; an empty size: the label sizes itself to
    // its text. Fonts as family, pixel height and styles; the colour of the
    // text, none where the definition gives none.
    ShellFixture::addControlColumns();
    const QString times = QStringLiteral("Times New Roman");
    // A default QColor is invalid, which sets "no colour given" apart from black.
    const QColor none;
    // The cast keeps the cell an int like the plain 0 in other rows; a data cell must have exactly
    // its column's type.
    QTest::newRow("TntLabel1") << "TntLabel1" << QPoint(110, 5) << QSize() << times << 24 << int(common::Bold) << QColor(Qt::black);
    QTest::newRow("TntLabel2") << "TntLabel2" << QPoint(112, 4) << QSize() << times << 24 << int(common::Bold) << QColor(Qt::blue);
    QTest::newRow("TntLabel3") << "TntLabel3" << QPoint(63, 46) << QSize() << times << 16 << 0 << QColor(0, 0, 128);
    QTest::newRow("Image1") << "Image1" << QPoint(739, 5) << QSize(33, 28) << times << 15 << 0 << none;
    QTest::newRow("Image2") << "Image2" << QPoint(696, 5) << QSize(34, 28) << times << 15 << 0 << none;
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QPoint(18, 7) << QSize(80, 28) << "Arial" << 21
                                  << int(common::Bold) << QColor(128, 0, 0);
    QTest::newRow("PrintButton") << "PrintButton" << QPoint(434, 7) << QSize(30, 28) << times << 15 << 0 << none;
    QTest::newRow("TntTreeView1") << "TntTreeView1" << QPoint(2, 65) << QSize(235, 447) << times << 15 << 0 << none;
    QTest::newRow("WebBrowser1") << "WebBrowser1" << QPoint(241, 66) << QSize(548, 444) << times << 15 << 0 << none;
    QTest::newRow("Button2") << "Button2" << QPoint(242, 41) << QSize(94, 23) << times << 15 << 0 << QColor(Qt::black);
    QTest::newRow("TntButton1") << "TntButton1" << QPoint(344, 43) << QSize(69, 20) << times << 15 << 0 << QColor(Qt::black);
    QTest::newRow("TntButton2") << "TntButton2" << QPoint(424, 43) << QSize(77, 20) << times << 15 << 0 << QColor(Qt::black);
    // The one control in the table that is hidden when the window opens, since the introduction
    // has no practice page; its place is checked all the same.
    QTest::newRow("Button1") << "Button1" << QPoint(512, 43) << QSize(63, 20) << times << 11 << 0 << none;
    QTest::newRow("TntButton3") << "TntButton3" << QPoint(589, 43) << QSize(66, 20) << times << 15 << 0 << QColor(Qt::black);
    QTest::newRow("TntButton4") << "TntButton4" << QPoint(664, 43) << QSize(98, 20) << times << 15 << 0 << QColor(Qt::black);
}

void TestTextbookWindow::controlsFollowTheirTable()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    withTextbook([&] {
        auto *widget = form()->findChild<QWidget *>(name);
        QVERIFY(widget);
        // "Мысалы" shows only with a practice page.
        QCOMPARE(widget->isVisible(), name != u"Button1");
        QCOMPARE(widget->pos(), place);
        ShellFixture::checkControl(form(), QPoint(3, 26));
        // The whole window: cut to 800 × 550, white client area, its caption.
        QCOMPARE(form()->size(), QSize(800, 550));
        // With the client area starting at the (3, 26) given to checkControl(), this pixel is
        // client point (239, 300). The tree ends at 2 + 235 = 237 and the page starts at 241, so
        // the point falls in the gap between them, where only the background shows.
        QCOMPARE(form()->grab().toImage().pixelColor(242, 326), QColor(Qt::white));
        // The 35 leading spaces belong to the caption and are compared too; accessibleNames()
        // expects them trimmed from the title tab's name.
        QCOMPARE(form()->windowTitle(),
                 QString(35, u' ') + QStringLiteral("ДАРЫНДЫ БАЛАЛАРҒА АРНАЛҒАН МАМАНДАНДЫРЫЛҒАН МЕКТЕП-ИНТЕРНАТ"));
    });
}

void TestTextbookWindow::tabOrderAndFirstFocus()
{
    withTextbook([&] {
        // The focus lands on the tree. Tab follows the layout: the top row
        // left to right, the page buttons, the tree, then the page.
        QVERIFY(child("TntTreeView1")->hasFocus());
        // "Button1" is absent because it is hidden on the introduction. Once a practice page shows
        // it, it stands between TntButton2 and TntButton3, as the keyboard test relies on.
        QCOMPARE(ShellFixture::tabOrder(form(), child("SpeedButton1")),
                 (QStringList{"SpeedButton1", "PrintButton", "SearchEdit", "SearchButton", "Image2", "Image1", "Button2",
                              "TntButton1", "TntButton2", "TntButton3", "TntButton4", "TntTreeView1",
                              "WebBrowser1"}));
        // Tab leaves the tree for the page; Shift+Tab goes back to it.
        QTest::keyClick(child("TntTreeView1"), Qt::Key_Tab);
        // The focus goes to a widget inside the view, not to the view itself, hence isAncestorOf()
        // instead of a comparison.
        QTRY_VERIFY(child("WebBrowser1")->isAncestorOf(QApplication::focusWidget()));
    });
}

void TestTextbookWindow::shapeAsApplied()
{
    withTextbook([&] {
        // The region is in window coordinates, so x runs from 0 to 799 and y from 0 to 549; (400,
        // 550) below is the first row past the bottom edge.
        const QRegion shape = form()->mask();
        QVERIFY(form()->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(shape.contains(QPoint(400, 5)));    // the tab in the middle of the title bar
        QVERIFY(!shape.contains(QPoint(20, 10)));   // the title bar's ends are cut off
        QVERIFY(!shape.contains(QPoint(780, 10)));
        QVERIFY(shape.contains(QPoint(400, 300)));
        QVERIFY(shape.contains(QPoint(1, 300)));    // the frame along the sides
        QVERIFY(shape.contains(QPoint(798, 300)));
        QVERIFY(!shape.contains(QPoint(2, 28)));    // rounded corners
        QVERIFY(!shape.contains(QPoint(797, 547)));
        QVERIFY(!shape.contains(QPoint(400, 550)));
        // What is outside the shape is not drawn on the screen.
        QCOMPARE(form()->windowHandle()->mask(), shape);
    });
}

void TestTextbookWindow::altF4ClosesTheWindow()
{
    // Set as the last step, so it stays false if the lambda is left early or never runs.
    bool closed = false;
    withTextbook([&] {
        QTest::keyClick(form(), Qt::Key_F4, Qt::AltModifier);
        // Here the window closes itself within the steps, and withTextbook() must still return.
        QTRY_VERIFY(!form()->isVisible());
        closed = true;
    });
    QVERIFY(closed);
    // Back on the start screen, which stays.
    QVERIFY(m_fixture->book->startScreen()->isVisible());
    // No modal window left means that the textbook's modal loop has really ended and the start
    // screen can be used again.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestTextbookWindow::firstActivationOpensIntroduction()
{
    // The window already exists before it is opened, so its state before the first activation can
    // be compared with the state after it: no page requested yet, and the example button not yet
    // hidden.
    auto *view = child<shell::HtmlView>("WebBrowser1");
    QCOMPARE(view->requestedUrl(), QUrl());
    // isVisible() would be false for any child of a window not shown; isVisibleTo() asks whether
    // the button would show along with the window.
    QVERIFY(child("Button1")->isVisibleTo(form()));
    withTextbook([&] {
        auto *tree = child<QTreeWidget>("TntTreeView1");
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        QCOMPARE(view->requestedUrl().toLocalFile(), m_fixture->programFolder + "content/1/1.htm");
        QCOMPARE(form()->currentTopic(), 0);
        QVERIFY(!child("Button1")->isVisible());
        QVERIFY(tree->hasFocus());
    });
}

void TestTextbookWindow::titlesAndSingleExpand()
{
    withTextbook([&] {
        auto *tree = child<QTreeWidget>("TntTreeView1");
        QCOMPARE(tree->topLevelItemCount(), 4);
        // Every node shows its topic's title, in depth-first order.
        QStringList titles;
        // The iterator goes parent first, then children, collapsed ones included, so a title's
        // index here is its depth-first position.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            titles << (*it)->text(0);
        QCOMPARE(titles.size(), 23);
        QCOMPARE(titles.at(0), QStringLiteral("Кіріспе"));
        QCOMPARE(titles.at(3), QStringLiteral("1.2. Delphi-дің компонентер палитрасы. "));
        // Position 18 is also the topic number: pick(18) in the print test opens this same topic,
        // 2.4.
        QCOMPARE(titles.at(18), QStringLiteral("2.4 Циклдік құрылымдар"));

        QTreeWidgetItem *chapter1 = tree->topLevelItem(1);
        QTreeWidgetItem *chapter2 = tree->topLevelItem(2);
        QVERIFY(!chapter1->isExpanded() && !chapter2->isExpanded());
        // Topics 4 and 7 lie in chapter 1 and topic 18 in chapter 2, so the first two picks share
        // a branch and the third changes it.
        pick(4);
        QVERIFY(chapter1->isExpanded());
        pick(7);
        QVERIFY(chapter1->isExpanded());
        // Picking in the other chapter closes the first one's branch.
        pick(18);
        QVERIFY(chapter2->isExpanded());
        QVERIFY(!chapter1->isExpanded());
        // Topic 22 lies outside chapter 2, and picking it closes that branch as well.
        pick(22);
        QVERIFY(!chapter2->isExpanded());
    });
}
void TestTextbookWindow::pages_data()
{
    // A step is either "tree N", which picks topic N, or a word naming a button. Steps that
    // request nothing leave no entry in "pages", so the list may be shorter than the steps.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("pages"); // requested after the introduction, in order
    QTest::addColumn<bool>("exampleVisible");
    QTest::addColumn<int>("topic");

    // The buttons for practice, control and tasks are visible on the introduction and do get
    // clicked, yet request nothing. Only "example" is skipped, as its button is hidden.
    QTest::newRow("introduction has only theory")
        << QStringList{"theory", "practice", "control", "tasks", "example"} << QStringList{"content/1/1.htm"}
        << false << 0;
    QTest::newRow("practice reveals the example")
        << QStringList{"tree 2", "practice"} << QStringList{"content/2/1.htm", "content/2/1.1.htm"} << true << 2;
    // The first page comes twice: once from the click in the tree and once from the theory button.
    QTest::newRow("all four pages")
        << QStringList{"tree 9", "theory", "practice", "control", "tasks"}
        << QStringList{"content/2/8.htm", "content/2/8.htm", "content/2/8.1.htm", "content/2/8.2.htm",
                       "content/2/8.3.htm"}
        << true << 9;
    QTest::newRow("theory page keeps the example shown")
        << QStringList{"tree 2", "practice", "theory"}
        << QStringList{"content/2/1.htm", "content/2/1.1.htm", "content/2/1.htm"} << true << 2;
    // Two of the three button clicks request nothing: beyond the tree's own page the list holds a
    // single one. Without a practice page the example button stays hidden.
    QTest::newRow("topic without practice")
        << QStringList{"tree 15", "practice", "tasks", "control"}
        << QStringList{"content/3/21.htm", "content/3/213.htm"} << false << 15;
    // Clicking chapter node 14 requests no page and leaves topic 5 current, so "theory" brings
    // back 4.htm. It does hide the example button that "practice" had shown, for the row above
    // shows that a theory page alone would keep it.
    QTest::newRow("chapter node keeps the topic")
        << QStringList{"tree 5", "practice", "tree 14", "theory"}
        << QStringList{"content/2/4.htm", "content/2/4.1.htm", "content/2/4.htm"} << false << 5;
    QTest::newRow("project works only from the tree")
        << QStringList{"tree 22", "theory", "practice"} << QStringList{"content/3/28.htm"} << false << 22;
    // Asking for the page already shown must request it again, not be dropped as a duplicate.
    QTest::newRow("practice twice")
        << QStringList{"tree 3", "practice", "practice"}
        << QStringList{"content/2/2.htm", "content/2/2.1.htm", "content/2/2.1.htm"} << true << 3;
}

void TestTextbookWindow::pages()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, pages);
    QFETCH(bool, exampleVisible);
    QFETCH(int, topic);

    withTextbook([&] {
        // Made only once the window is open, so the introduction's request on first activation is
        // not counted.
        QSignalSpy requests(child<shell::HtmlView>("WebBrowser1"), &shell::HtmlView::requested);
        // A new step word needs an entry here. An unknown one gives a null name, with which
        // findChild() returns just any push button.
        const QHash<QString, QString> buttons{{"theory", "TntButton1"},
                                              {"practice", "TntButton2"},
                                              {"control", "TntButton3"},
                                              {"tasks", "TntButton4"},
                                              {"example", "Button1"}};
        for (const QString &step : steps) {
            if (step.startsWith(u"tree ")) {
                // The number follows the five characters of "tree ", so "tree 15" picks topic 15.
                pick(step.mid(5).toInt());
            } else {
                // A hidden button cannot be clicked by a student, so the step is passed over. That
                // lets a row list buttons its topic does not show.
                auto *button = form()->findChild<QPushButton *>(buttons.value(step));
                if (button->isVisible())
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        QCOMPARE(requestedPages(requests), pages);
        QCOMPARE(child("Button1")->isVisible(), exampleVisible);
        QCOMPARE(form()->currentTopic(), topic);
    });
}

void TestTextbookWindow::exampleStarted_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("program");
    QTest::newRow("crossword") << 2 << "content/2/1.exe";
    // Topic 2 drops the practice number, with page 1.1.htm but program 1.exe; topic 9 keeps it,
    // with page 8.1.htm and program 8.1.exe.
    QTest::newRow("timetable keeps the practice number") << 9 << "content/2/8.1.exe";
    QTest::newRow("curves") << 18 << "content/3/curves.exe";
    QTest::newRow("subroutines") << 21 << "content/3/subroutines.exe";
}

void TestTextbookWindow::exampleStarted()
{
    QFETCH(int, topic);
    QFETCH(QString, program);
    // Examples hang off the working folder, not the shell's folder.
    const QString path = QDir(m_fixture->workFolder).filePath(program);
    // The marker stands in for the example and leaves a trace of being started, which
    // startedWith() reads. It has to be in place before the button is clicked.
    ShellFixture::putMarkerProgram(path);
    withTextbook([&] {
        pick(topic);
        // The example button shows only after a practice page has been opened.
        QTest::mouseClick(child("TntButton2"), Qt::LeftButton);
        QVERIFY(child("Button1")->isVisible());
        QTest::mouseClick(child("Button1"), Qt::LeftButton);
        // The program runs as a process of its own, so its trace may appear some time after the
        // click.
        QTRY_COMPARE(ShellFixture::startedWith(path), QString());
    });
}

void TestTextbookWindow::keyboardAloneOpensPracticeExampleAndQuiz()
{
    const QString example = QDir(m_fixture->workFolder).filePath("content/2/1.exe");
    ShellFixture::putMarkerProgram(example);
    const QString runner = m_fixture->programFolder + "Test.exe";
    ShellFixture::putMarkerProgram(runner);
    withTextbook([&] {
        QSignalSpy requests(child<shell::HtmlView>("WebBrowser1"), &shell::HtmlView::requested);
        pick(2);
        // Sends the key to whatever has the focus at that moment, so each press depends on where
        // the one before it left the focus.
        const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        };
        // From the tree back to "Практика": Тапсырмалар, Бақылау, Практика.
        child("TntTreeView1")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), child("TntButton2"));
        press(Qt::Key_Return);
        // Entry 0 is the theory page requested by pick(2), so the practice page is entry 1.
        // value() gives an empty string while the entry is not there yet, where at() would stop
        // the polling with an assertion.
        QTRY_COMPARE(requestedPages(requests).value(1), QStringLiteral("content/2/1.1.htm"));
        // "Мысалы" comes next in the order once it shows.
        QVERIFY(child("Button1")->isVisible());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child("Button1"));
        press(Qt::Key_Return);
        QTRY_COMPARE(ShellFixture::startedWith(example), QString());
        // "ТЕСТ" is the first stop of the window's Tab order.
        child("PrintButton")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), child("SpeedButton1"));
        press(Qt::Key_Space);
        QTRY_COMPARE(ShellFixture::startedWith(runner), m_fixture->programFolder + "content/test/test.txt");
    });
}

void TestTextbookWindow::missingExampleIsReported()
{
    withTextbook([&] {
        // No marker program is put for topic 4, so there is nothing at content/2/3.exe to start.
        pick(4);
        QTest::mouseClick(child("TntButton2"), Qt::LeftButton);
        // Must exist before the click: the message box blocks the click until the catcher's timer
        // closes it.
        ModalCatcher catcher;
        QTest::mouseClick(child("Button1"), Qt::LeftButton);
        QTRY_COMPARE(catcher.boxes().size(), 1);
        // The message names the full path under the working folder, which shows where the shell
        // looked.
        QVERIFY(catcher.texts().at(0).endsWith(QDir(m_fixture->workFolder).filePath("content/2/3.exe")));
        QCOMPARE(catcher.boxes().at(0).title, common::programTitle());
    });
}

void TestTextbookWindow::quizRunnerGetsTheCourseQuiz()
{
    // The runner lies beside the shell; the working folder is elsewhere.
    const QString runner = m_fixture->programFolder + "Test.exe";
    ShellFixture::putMarkerProgram(runner);
    withTextbook([&] {
        QTest::mouseClick(child("SpeedButton1"), Qt::LeftButton);
        QTRY_COMPARE(ShellFixture::startedWith(runner), m_fixture->programFolder + "content/test/test.txt");
    });
}

void TestTextbookWindow::closePictureEndsTheProcess()
{
    withTextbook([&] {
        QTest::mouseClick(child("Image1"), Qt::LeftButton);
        // The fixture counts the request to end the program instead of ending it, so the test
        // process lives on to check it.
        QCOMPARE(m_fixture->endRequests, 1);
        QCOMPARE(child("Image1")->toolTip(), QStringLiteral("Жабу"));
    });
}

void TestTextbookWindow::reopenKeepsTheTopic()
{
    withTextbook([&] {
        pick(5);
        QTest::mouseClick(child("TntButton2"), Qt::LeftButton);
    });
    QVERIFY(!form()->isVisible());
    // Second opening of the same window: it must not return to the introduction, as only the first
    // activation opens that. The practice page and the example button are kept along with the
    // topic.
    withTextbook([&] {
        QCOMPARE(form()->currentTopic(), 5);
        QCOMPARE(child<QTreeWidget>("TntTreeView1")->currentItem()->data(0, TextbookWindow::TopicRole).toInt(), 5);
        QCOMPARE(child<shell::HtmlView>("WebBrowser1")->requestedUrl().toLocalFile(),
                 m_fixture->programFolder + "content/2/4.1.htm");
        QVERIFY(child("Button1")->isVisible());
    });
}

void TestTextbookWindow::aboutPlacement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("expected");
    // The window is centred across the screen at a fixed top of 150: (800 - 810) / 2 = -5. In
    // these rows the height is 684, cut to the screen's 600 here.
    QTest::newRow("800 x 600, partly off the left edge") << QSize(800, 600) << QRect(-5, 150, 810, 600);
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QRect(107, 150, 810, 684);
    // (1367 - 810) / 2 is 278.5, which becomes 278.
    QTest::newRow("odd sizes round down") << QSize(1367, 769) << QRect(278, 150, 810, 684);
}

void TestTextbookWindow::aboutPlacement()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, expected);
    QCOMPARE(shell::aboutGeometry(screen), expected);
}

void TestTextbookWindow::helpIconOpensAboutThenHelp()
{
    shell::AboutWindow *about = m_fixture->book->aboutWindow();
    shell::HelpWindow *help = m_fixture->book->helpWindow();
    // Records which modal window is on top at each stage. It lives outside the nested lambdas, so
    // the whole path can be compared once all of them have returned.
    QStringList seen;
    withTextbook([&] {
        ShellFixture::whileShownModally(about, child("Image2"), [&] {
            seen << QApplication::activeModalWidget()->objectName();
            ShellFixture::whileShownModally(help, control<QWidget>(about, "TntLabel7"), [&] {
                seen << QApplication::activeModalWidget()->objectName();
            });
            // Back in the About window once Help is closed.
            seen << QApplication::activeModalWidget()->objectName();
            QTest::mouseClick(control<QWidget>(about, "TntSpeedButton1"), Qt::LeftButton);
            QVERIFY(!about->isVisible());
        });
        // And back in the textbook.
        seen << QApplication::activeModalWidget()->objectName();
    });
    // The path reads About, Help, About again, then the textbook: each window closed hands control
    // back to the one that opened it.
    QCOMPARE(seen, (QStringList{"Form2", "Form3", "Form2", "Form1"}));
    QCOMPARE(child("Image2")->toolTip(), QStringLiteral("көмек"));
}

void TestTextbookWindow::videoButtonNavigatesEachTime()
{
    withTextbook([&] {
        shell::VideoWindow *video = m_fixture->book->videoWindow();
        // Watches the video window's own view from before the first click, so both requests are
        // counted. A second click that merely raised the open window would leave the count at 1.
        QSignalSpy requests(control<shell::HtmlView>(video, "WebBrowser1"), &shell::HtmlView::requested);
        QTest::mouseClick(child("Button2"), Qt::LeftButton);
        QVERIFY(video->isVisible());
        QTest::mouseClick(child("Button2"), Qt::LeftButton);
        QCOMPARE(requests.size(), 2);
        // workFolder is written without a trailing slash, unlike programFolder, so the slash is
        // added here.
        QCOMPARE(requests.at(1).at(0).toUrl().toLocalFile(), m_fixture->workFolder + "/content/video/delphi.html");
        // Modeless: the textbook stays shown and modal behind it.
        QVERIFY(form()->isVisible());
        QVERIFY(!video->isModal());
        QCOMPARE(QApplication::activeModalWidget(), form());
    });
}

void TestTextbookWindow::helpPageBuiltAtCreation()
{
    // Neither the textbook nor Help has been opened in this test, so the request must come from
    // building the window.
    QCOMPARE(control<shell::HtmlView>(m_fixture->book->helpWindow(), "WebBrowser1")->requestedUrl().toLocalFile(),
             m_fixture->workFolder + "/content/1/help.htm");
}

void TestTextbookWindow::accessibleNames()
{
    QWidget *tab = child("TitleTab");
    // Without the trimming, the caption's 35 leading spaces would be part of the name that a
    // screen reader gets.
    QCOMPARE(tab->accessibleName(), form()->windowTitle().trimmed());
    QVERIFY(tab->accessibleName().startsWith(QStringLiteral("ДАРЫНДЫ")));
    QCOMPARE(child("TntTreeView1")->accessibleName(), QStringLiteral("Мазмұны"));
    QCOMPARE(child("Image1")->accessibleName(), QStringLiteral("Жабу"));
    QCOMPARE(child("Image2")->accessibleName(), QStringLiteral("көмек"));
    QVERIFY(!child("WebBrowser1")->accessibleName().isEmpty());
}

void TestTextbookWindow::draggingTheTitleTabMovesTheWindow()
{
    withTextbook([&] {
        QWidget *tab = child("TitleTab");
        const QPoint before = form()->pos();
        // A point on the visible middle part of the title bar; its ends are cut off by the shape.
        const QPoint grip(400, 10);
        QTest::mousePress(tab, Qt::LeftButton, {}, grip);
        // Built by hand to carry the held left button in its buttons state. The button argument is
        // NoButton, as for every move event, and the global position is mapped from the same local
        // point, (430, 30).
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)),
                         QPointF(tab->mapToGlobal(grip + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tab, &move);
        QTest::mouseRelease(tab, Qt::LeftButton, {}, grip + QPoint(30, 20));
        // Polled because the window system may carry out the move later than the event.
        QTRY_COMPARE(form()->pos(), before + QPoint(30, 20));
    });
}

void TestTextbookWindow::pdfFileNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    // The kind "Теория" adds nothing to the name; any other kind in these rows follows the title
    // after a dash.
    QTest::newRow("theory: the topic alone") << "2.4 Циклдік құрылымдар" << "Теория" << "2.4 Циклдік құрылымдар.pdf";
    QTest::newRow("another page names its kind")
        << "2.4 Циклдік құрылымдар" << "Тапсырмалар" << "2.4 Циклдік құрылымдар — Тапсырмалар.pdf";
    QTest::newRow("a page outside the catalogue") << "Терминдер сөздігі" << "" << "Терминдер сөздігі.pdf";
    // Only the end is trimmed: the dots inside "1.2." stay.
    QTest::newRow("the tree's spaces and final dot go")
        << "1.2. Delphi-дің компонентер палитрасы. " << "Теория" << "1.2. Delphi-дің компонентер палитрасы.pdf";
    // A forbidden character acts as a space, so "a/b" becomes "a b" and not "ab". Runs of spaces
    // then shrink to one, and those at the end go.
    QTest::newRow("characters no file name holds") << "Іздеу: a/b \\ \"c\"?*<>|" << ""
                                                   << "Іздеу a b c.pdf";
    // A title of nothing but spaces falls back to a fixed name, so the file is never just ".pdf".
    QTest::newRow("no title") << "  " << "" << "Ондаскор.pdf";
}

void TestTextbookWindow::pdfFileNames()
{
    QFETCH(QString, title);
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QCOMPARE(shell::pdfFileName(QStringLiteral("/home/оқушы/Documents"), title, kind),
             QStringLiteral("/home/оқушы/Documents/") + file);
}

void TestTextbookWindow::printSavesThePageAsPdf_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Ctrl+P") << true;
    QTest::newRow("the printer button") << false;
}

void TestTextbookWindow::printSavesThePageAsPdf()
{
    QFETCH(bool, byKey);
    // The real page of topic 2.4 with the real stylesheet and sample runner,
    // so that what the print style keeps and drops is what a student prints.
    // The runner's script is read when the window is made: the pages are in
    // place before.
    m_fixture = std::make_unique<ShellFixture>([](const QString &configFolder) {
        // The tests need this variable to name the textbook's folder. Unset, the paths start at
        // "/content", and the copy below fails with the file's name.
        const QString textbook = qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR") + u'/';
        // The shell folder lies beside the configuration folder: for "/x/config" this gives
        // "/x/shell/".
        const QString shell = QFileInfo(configFolder).path() + QStringLiteral("/shell/");
        for (const char *file : {"content/style.css", "content/3/24.htm", "content/runner/runner.js",
                                 "content/runner/runner.css", "content/runner/samples.json"}) {
            // QFile::copy() creates no folders, and it refuses to overwrite, so the target must
            // not exist yet.
            QDir().mkpath(QFileInfo(shell + file).path());
            QVERIFY2(QFile::copy(textbook + file, shell + file), file);
        }
    });
    const QString pdf = QDir(m_fixture->workFolder).filePath("Циклдер.pdf");
    withTextbook([&] {
        auto *view = child<shell::HtmlView>("WebBrowser1");
        pick(18);
        // Both conditions are needed: isLoading() alone could be false for the page before, and
        // the URL can change before the new page has loaded.
        QTRY_VERIFY_WITH_TIMEOUT(view->url().toLocalFile().endsWith("content/3/24.htm") && !view->isLoading(), 30000);
        // The runner has put its buttons under the samples.
        const auto runButtons = [view] {
            // Shared with the callback because the answer may arrive after the wait has given up
            // and this function has returned.
            auto answer = std::make_shared<QString>();
            // As a string, a count of zero arrives as "0" and differs from the empty string that
            // means no answer yet. -1 stands for no answer within ten seconds, and the loop below
            // asks again.
            view->runScript(QStringLiteral("String(document.querySelectorAll('button.sample-run').length)"),
                            [answer](const QVariant &value) { *answer = value.toString(); });
            if (!QTest::qWaitFor([&] { return !answer->isEmpty(); }, 10000))
                return -1;
            return answer->toInt();
        };
        QTRY_VERIFY_WITH_TIMEOUT(runButtons() > 0, 20000);

        // The print dialog proposes the topic's PDF in the documents folder;
        // the student names another file and saves.
        QSignalSpy saved(view, &shell::HtmlView::pdfSaved);
        QString proposed;
        QString title;
        QString toFile;
        // The print dialog blocks the key press or click that opens it, so the steps inside it are
        // queued beforehand and run from the dialog's own event loop.
        QTimer::singleShot(0, form(), [&] {
            QPrintDialog *dialog = nullptr;
            // The textbook is itself an active modal window, so waiting for just any modal would
            // stop too early; the cast waits for the print dialog.
            if (!QTest::qWaitFor(
                    [&] { return (dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())); }, 10000))
                return;
            // In Kazakh, as every Qt dialog of the textbook; saving to a file
            // is the printer list's last entry.
            title = dialog->windowTitle();
            auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            printers->setCurrentIndex(printers->count() - 1);
            toFile = printers->currentText();
            auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            // Read before the typing below replaces the proposed name.
            proposed = file->text();
            file->selectAll();
            testsupport::typeText(file, pdf);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        if (byKey)
            QTest::keyClick(form(), Qt::Key_P, Qt::ControlModifier);
        else
            QTest::mouseClick(child("PrintButton"), Qt::LeftButton);
        // Checked only now that the dialog has closed. Had it never appeared, the strings would
        // still be empty and fail here.
        QCOMPARE(title, QStringLiteral("Басып шығару"));
        QCOMPARE(toFile, QStringLiteral("Файлға басып шығару (PDF)"));
        QVERIFY2(proposed.endsWith(QStringLiteral("/2.4 Циклдік құрылымдар.pdf")), qPrintable(proposed));
        // The engine tells when the file is written, and it is whole then.
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 30000);
        // The signal carries the path typed in the dialog and whether the writing succeeded.
        QCOMPARE(saved.at(0), (QVariantList{pdf, true}));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(u"2.4 Циклдік құрылымдар"), qPrintable(text));
        // A line of the sample program itself: the code must reach the paper even though the
        // buttons under it do not.
        QVERIFY2(text.contains(u"for i := Бастапқы to Соңғы do"), qPrintable(text));
        // What only works on the screen stays off the paper: the pager's
        // links and the runner's buttons.
        for (const QString &screenOnly : {QStringLiteral("2.3. Тапсырмалар"), QStringLiteral("Практика →"),
                                          QStringLiteral("Іске қосу"), QStringLiteral("Бастапқы күйі")})
            QVERIFY2(!text.contains(screenOnly), qPrintable(screenOnly + QStringLiteral(" in:\n") + text));
    });
}

int main(int argc, char **argv)
{
    // The web engine reads the environment when it starts, so this comes first. Chromium refuses
    // to run as root with its sandbox on, as test containers often do.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    shell::prepareProcess();
    // The tests need the program's own application class, so QTEST_MAIN, which makes a plain
    // QApplication, does not serve. The object must outlive every window the tests create.
    common::Application app(argc, argv, common::Application::Look::Themed);
    TestTextbookWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textbookwindow.moc"
