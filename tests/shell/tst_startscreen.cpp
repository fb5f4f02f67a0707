// The start screen: its controls as its definition places them, its fade-in
// and blink sequences, what its four choices open, the shape that hides its
// title bar, and the program's end when it closes (in a child process).
#include "tests/shell/ShellFixture.h"
#include "tests/support/WindowTesting.h"
#include "common/Application.h"
#include "common/ClickableLabel.h"
#include "common/Window.h"
#include "shell/HtmlView.h"
#include "shell/StartScreen.h"
#include "shell/TextbookWindow.h"

#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using shell::StartScreen;
using testsupport::control;

namespace {
// Checks the start screen in two ways: inside the test process through a fixture's book, and in
// child processes where the program really ends. For the second way the tests launch their own
// executable again with one of these two options and the name of a way out. main() looks for an
// option first and then runs a child function instead of the test class. The child reports its
// progress on standard output and through its exit code, and the parent compares these or reads
// the settings file the child left behind.
const char closeOption[] = "--close-start-screen";
const char readOption[] = "--read-then-end";
}

// Qt Test pairs each function with the _data function of the same name and runs it once per row,
// with init() and cleanup() around every row. No row therefore sees the blink counter, opacity or
// end requests of another.
class TestStartScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsFollowTheirTable_data();
    void controlsFollowTheirTable();
    void fadeIn();
    void blink_data();
    void blink();
    void openShowsTheTextbookModally();
    void authorsAndHelpOpenTheirWindows();
    void closeEndsTheProcess();
    void keyboardReachesEveryCommand_data();
    void keyboardReachesEveryCommand();
    void shape();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
    void lastPageKeptOnEveryWayOut_data();
    void lastPageKeptOnEveryWayOut();

private:
    // Valid only between init() and cleanup(), because the screen belongs to the fixture's book.
    StartScreen *screen() { return m_fixture->book->startScreen(); }
    // Looks a child up by its object name. T defaults to QWidget; the timers are fetched the same
    // way with T given.
    template<typename T = QWidget>
    T *child(const char *name) { return control<T>(screen(), name); }
    // True only when the label shows clear red and no clear blue at all, so false does not by
    // itself prove that the text is blue.
    static bool showsRed(QWidget *label);

    std::unique_ptr<ShellFixture> m_fixture;
};

void TestStartScreen::init()
{
    m_fixture = std::make_unique<ShellFixture>();
    // The tests step the timers themselves.
    child<QTimer>("Timer1")->stop();
    child<QTimer>("Timer2")->stop();
}

void TestStartScreen::cleanup()
{
    m_fixture.reset();
}

// Renders the label off screen and counts strongly coloured pixels. Pure red (255, 0, 0) counts as
// red and pure blue as blue, while white counts as neither because both channels are high. The
// blended edge pixels of the text mostly fall between the limits.
bool TestStartScreen::showsRed(QWidget *label)
{
    const QImage image = label->grab().toImage();
    int red = 0;
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.red() > 200 && pixel.blue() < 80;
            blue += pixel.blue() > 200 && pixel.red() < 80;
        }
    }
    // More than 20 red pixels rules out a few stray ones, and a single clear blue pixel means the
    // old colour is still drawn. An empty image gives false.
    return red > 20 && blue == 0;
}

void TestStartScreen::controlsFollowTheirTable_data()
{
    // Places in the client area; an empty size: the label sizes itself to
    // its text. The colour of the text, none where the definition gives none.
    ShellFixture::addControlColumns();
    const QString times = QStringLiteral("Times New Roman");
    const int boldItalic = common::Bold | common::Italic;
    const QColor maroon(128, 0, 0);
    QTest::newRow("Image3") << "Image3" << QPoint(-2, 0) << QSize(595, 369) << QString() << 0 << 0 << QColor();
    QTest::newRow("TntLabel4") << "TntLabel4" << QPoint(76, 46) << QSize() << "Arial" << 32 << boldItalic
                               << QColor(Qt::blue);
    QTest::newRow("TntLabel3") << "TntLabel3" << QPoint(105, 99) << QSize() << "Arial" << 32 << boldItalic
                               << QColor(Qt::blue);
    QTest::newRow("TntLabel5") << "TntLabel5" << QPoint(193, 158) << QSize() << times << 16 << int(common::Bold)
                               << QColor(Qt::black);
    QTest::newRow("Label2") << "Label2" << QPoint(169, 261) << QSize() << "Tahoma" << 19 << boldItalic << maroon;
    QTest::newRow("TntLabel1") << "TntLabel1" << QPoint(168, 296) << QSize() << "Tahoma" << 19 << boldItalic
                               << maroon;
    QTest::newRow("TntSpeedButton2") << "TntSpeedButton2" << QPoint(515, 277) << QSize(58, 22) << "Arial" << 16
                                     << int(common::Bold) << QColor(Qt::blue);
    QTest::newRow("TntSpeedButton1") << "TntSpeedButton1" << QPoint(513, 304) << QSize(63, 22) << "Arial" << 16
                                     << int(common::Bold) << maroon;
    QTest::newRow("TntLabel6") << "TntLabel6" << QPoint(280, 336) << QSize() << times << 16 << int(common::Bold)
                               << QColor(Qt::black);
}

void TestStartScreen::controlsFollowTheirTable()
{
    QFETCH(QString, name);
    screen()->show();
    // Geometry and visibility are read only once the window system has shown the window.
    QVERIFY(QTest::qWaitForWindowExposed(screen()));
    auto *widget = screen()->findChild<QWidget *>(name);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    // The window is shaped and draws its own frame, so the table's client positions are checked
    // with the client area's offset of (4, 30) in the window.
    ShellFixture::checkControl(screen(), QPoint(4, 30));
    // The four commands are reached by Tab (a click leaves the focus
    // alone, as a speed button's does); the pictures and captions are not.
    const bool command = name.startsWith(u"TntSpeedButton") || name == u"Label2" || name == u"TntLabel1";
    QCOMPARE(widget->focusPolicy(), command ? Qt::TabFocus : Qt::NoFocus);
    // The hand cursor is asserted for both buttons and Label2. TntLabel1 is a command too, but its
    // cursor is not compared here.
    if (name.startsWith(u"TntSpeedButton") || name == u"Label2")
        QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(screen()->windowTitle(), QStringLiteral("Ондаскор"));
}

// Calls the tick handler directly, so the result does not depend on real time. The handler has to
// stop Timer1 itself, as that is what ends the loop.
void TestStartScreen::fadeIn()
{
    QCOMPARE(screen()->alphaBlendValue(), quint8(0));
    QCOMPARE(screen()->windowOpacity(), 0.0);
    auto *timer = child<QTimer>("Timer1");
    timer->start();
    QList<int> values;
    // Tick as the timer would, for as long as it runs.
    while (timer->isActive() && values.size() < 100) {
        screen()->Timer1Timer();
        values << screen()->alphaBlendValue();
    }
    QList<int> expected;
    // Gives 23 values, 10 to 230, which with the final 250 make 24 ticks.
    for (int value = 10; value <= 230; value += 10)
        expected << value;
    expected << 250; // the 24th tick reaches 240 and settles at 250
    QCOMPARE(values, expected);
    QVERIFY(!timer->isActive());
    QCOMPARE(screen()->windowOpacity(), 250 / 255.0);
}

// One cycle is 25 ticks: the text is blue up to tick 14 and red from 15 to 25, and the counter
// returns to 0 on tick 25 while the text is still red. Tick 40 is 25 + 15, so it must look like
// tick 15.
void TestStartScreen::blink_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("counter");
    QTest::newRow("start") << 0 << false << 0;
    QTest::newRow("tick 14 still blue") << 14 << false << 14;
    QTest::newRow("tick 15 turns red") << 15 << true << 15;
    QTest::newRow("tick 24 red") << 24 << true << 24;
    QTest::newRow("tick 25 red, counter resets") << 25 << true << 0;
    QTest::newRow("tick 26 blue again") << 26 << false << 1;
    QTest::newRow("second cycle red") << 40 << true << 15;
}

void TestStartScreen::blink()
{
    QFETCH(int, ticks);
    QFETCH(bool, red);
    QFETCH(int, counter);
    screen()->show();
    for (int tick = 0; tick < ticks; ++tick)
        screen()->Timer2Timer();
    QCOMPARE(screen()->blinkCounter(), counter);
    QCOMPARE(showsRed(child("TntLabel4")), red);
    QCOMPARE(showsRed(child("TntLabel3")), red);
    // A precise period of 10 to 16 ms gives the cycle its length.
    auto *timer = child<QTimer>("Timer2");
    // At 25 ticks a cycle this makes one full blink last 250 to 400 ms.
    QVERIFY(timer->interval() >= 10 && timer->interval() <= 16);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
}

void TestStartScreen::openShowsTheTextbookModally()
{
    // Proves that the callback ran; without it the checks below would also pass if the textbook
    // had never opened.
    bool ran = false;
    m_fixture->withTextbook([&] { ran = true; });
    QVERIFY(ran);
    QVERIFY(screen()->isVisible()); // the start screen stays behind it
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestStartScreen::authorsAndHelpOpenTheirWindows()
{
    screen()->show();
    QStringList opened;
    // Notes which window is modal and closes it. "none" is recorded when nothing is, so a missing
    // window shows up in the list.
    const auto closeModal = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        opened << (modal ? modal->objectName() : QStringLiteral("none"));
        if (modal)
            modal->close();
    };
    // Queued before the click, because the click does not return until the modal window closes.
    // The timer fires in that window's own event loop; started after the click, it would come too
    // late.
    QTimer::singleShot(0, this, closeModal);
    QTest::mouseClick(child("Label2"), Qt::LeftButton);
    QTimer::singleShot(0, this, closeModal);
    QTest::mouseClick(child("TntLabel1"), Qt::LeftButton);
    QCOMPARE(opened, (QStringList{"Form2", "Form3"}));
}

void TestStartScreen::closeEndsTheProcess()
{
    screen()->show();
    QTest::mouseClick(child("TntSpeedButton1"), Qt::LeftButton);
    // The fixture counts the request instead of ending the process, so the test can go on. The
    // real end is checked in a child process by closingEndsTheProgram().
    QCOMPARE(m_fixture->endRequests, 1);
}

// The tab order is a ring: Label2, TntLabel1, TntSpeedButton2, TntSpeedButton1. Starting on
// TntSpeedButton2, one Tab reaches TntSpeedButton1, two wrap round to Label2 and three reach
// TntLabel1, which is why the rows expect "end", "Form2" and "Form3".
void TestStartScreen::keyboardReachesEveryCommand_data()
{
    // Tabs from the first focus ("Ашу"), the key that presses, what opens.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");
    QTest::newRow("Enter on Ашу") << 0 << int(Qt::Key_Return) << "Form1";
    QTest::newRow("Space on Ашу") << 0 << int(Qt::Key_Space) << "Form1";
    QTest::newRow("Tab twice, Enter on Авторы") << 2 << int(Qt::Key_Return) << "Form2";
    QTest::newRow("Tab thrice, Space on Көмек") << 3 << int(Qt::Key_Space) << "Form3";
    QTest::newRow("Tab once, Enter on Жабу") << 1 << int(Qt::Key_Return) << "end";
}

void TestStartScreen::keyboardReachesEveryCommand()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, opens);
    screen()->show();
    screen()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen()));
    // The keyboard starts on "Ашу"; Tab goes round the two columns.
    QTRY_COMPARE(QApplication::focusWidget(), child("TntSpeedButton2"));
    QCOMPARE(ShellFixture::tabOrder(screen(), child("Label2")),
             (QStringList{"Label2", "TntLabel1", "TntSpeedButton2", "TntSpeedButton1"}));
    // The focus widget is asked for anew each time, since every Tab moves it.
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The press comes a moment after the key (the button shows it pressed);
    // whatever it opens modally is noted and closed.
    QString opened = QStringLiteral("none");
    // Polls every 10 ms rather than firing once, because the window opens at an unknown moment
    // after the key. It must be running before the key is sent, as a modal window would otherwise
    // stay open and block the test.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    watcher.start(10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    if (opens == u"end")
        QTRY_COMPARE(m_fixture->endRequests, 1);
    else
        QTRY_COMPARE(opened, opens);
}

void TestStartScreen::shape()
{
    screen()->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen()));
    QCOMPARE(screen()->size(), QSize(610, 480));
    const QRegion shape = screen()->mask();
    QVERIFY(!shape.contains(QPoint(300, 10)));  // the title bar is cut off
    QVERIFY(shape.contains(QPoint(300, 35)));
    QVERIFY(!shape.contains(QPoint(605, 200))); // right frame cut off
    QVERIFY(!shape.contains(QPoint(300, 405))); // bottom cut off
    QVERIFY(shape.contains(QPoint(2, 215)));    // left frame stays along the straight side
    QVERIFY(!shape.contains(QPoint(3, 32)));    // rounded corners
    QVERIFY(screen()->windowFlags() & Qt::FramelessWindowHint);
    // What is outside the shape is not drawn on the screen.
    QCOMPARE(screen()->windowHandle()->mask(), shape);
}

void TestStartScreen::closingEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("output");
    // The event loop ends and main() returns.
    QTest::newRow("Alt+F4") << "alt-f4" << QByteArray("shown\nevent loop ended\n");
    QTest::newRow("the window's close") << "close" << QByteArray("shown\nevent loop ended\n");
    // The process ends at once, inside the click.
    QTest::newRow("Жабу") << "button" << QByteArray("shown\n");
}

// The child's output must match exactly: the second line appears only if app.exec() returned.
// Errors go to the parent's own error channel and so stay out of the comparison.
void TestStartScreen::closingEndsTheProgram()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, output);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(closeOption), how});
    QVERIFY(program.waitForStarted());
    // Longer than the child's own 30 second limit, so a child that hangs in its event loop
    // normally reports exit code 4 by itself before it is killed here.
    const bool ended = program.waitForFinished(60000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    // Compared before the check for the end, so that a failure shows how far the child got.
    QCOMPARE(program.readAllStandardOutput(), output);
    QVERIFY(ended);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestStartScreen::lastPageKeptOnEveryWayOut_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the start screen's close") << "close";
    QTest::newRow("Жабу on the start screen") << "button";
    QTest::newRow("the close picture") << "picture";
    QTest::newRow("SIGTERM (logout, kill)") << "sigterm";
    QTest::newRow("SIGHUP (the terminal closed)") << "sighup";
    QTest::newRow("exit() from the window system") << "exit";
}

void TestStartScreen::lastPageKeptOnEveryWayOut()
{
    QFETCH(QString, how);
    // The student scrolls a page and the program ends less than a second
    // later, before the scroll's own save: the position is still written.
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the child's settings to a temporary folder, which keeps the user's own last page
    // untouched and makes sure the values read below come from this run.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(readOption), how});
    QVERIFY(program.waitForStarted());
    // Leaves room for the child's successive waits of up to 30 seconds each for the page, the
    // scroll and the end.
    const bool ended = program.waitForFinished(90000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    // The child prints this only after the view reports the new position, so a failed load or
    // scroll is told apart from a lost save. The exit code is not compared here.
    QVERIFY(program.readAllStandardOutput().startsWith("scrolled\n"));
    QVERIFY(ended);
    QSettings stored(config.filePath(QStringLiteral("Ondaskor/Book.ini")), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("lastPage/topic")).toInt(), 18);
    QCOMPARE(stored.value(QStringLiteral("lastPage/scrollY")).toInt(), 300);
}

// The textbook scrolled on topic 2.4's page, then ended the way the argument
// names, at once.
static int readThenEndAsChild(int argc, char **argv, const QString &how)
{
    shell::prepareProcess();
    common::Application app(argc, argv, common::Application::Look::Themed);
    shell::Book book(qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR"), shell::linkedPageWindows());
    StartScreen *screen = book.startScreen();
    screen->show();
    shell::TextbookWindow *textbook = book.textbookWindow();
    textbook->show();
    if (!QTest::qWaitForWindowExposed(textbook))
        return 3;
    auto *tree = control<QTreeWidget>(textbook, "TntTreeView1");
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, shell::TextbookWindow::TopicRole).toInt() == 18)
            tree->setCurrentItem(*it);
    auto *view = control<shell::HtmlView>(textbook, "WebBrowser1");
    bool loaded = false;
    // Assigned on every load, so a blank or other page finishing does not count and leaves the
    // flag false. Only topic 18's page, content/3/24.htm, sets it.
    QObject::connect(view, &shell::HtmlView::loadFinished, view, [&](bool ok) {
        loaded = ok && view->url().path().endsWith(QStringLiteral("content/3/24.htm"));
    });
    if (!QTest::qWaitFor([&] { return loaded; }, 30000))
        return 5;
    view->scrollTo(300);
    // The position is polled because the page may take the scroll later than the call returns.
    if (!QTest::qWaitFor([&] { return view->scrollY() == 300; }, 30000))
        return 6;
    QCoreApplication::processEvents();
    std::printf("scrolled\n");
    std::fflush(stdout);
    // Queued so that the way out is taken inside app.exec(), as in real use. The captured locals
    // stay alive because exec() runs within this function.
    QTimer::singleShot(0, screen, [&] {
        if (how == u"close")
            screen->close();
        else if (how == u"button")
            QTest::mouseClick(control<QWidget>(screen, "TntSpeedButton1"), Qt::LeftButton);
        else if (how == u"picture")
            QTest::mouseClick(control<QWidget>(textbook, "Image1"), Qt::LeftButton);
        else if (how == u"sigterm")
            ::raise(SIGTERM);
        else if (how == u"sighup")
            ::raise(SIGHUP);
        else
            std::exit(0);
    });
    // Exit code 4 marks a program that was still running after 30 seconds. _Exit() skips the exit
    // handlers, so they cannot hold the process up.
    QTimer::singleShot(30000, &app, [] { std::_Exit(4); });
    return app.exec();
}

// The shell as its main() runs it, closed the way the argument names.
static int closeStartScreenAsChild(int argc, char **argv, const QString &how)
{
    shell::prepareProcess();
    common::Application app(argc, argv, common::Application::Look::Themed);
    shell::Book book(QCoreApplication::applicationDirPath());
    StartScreen *screen = book.startScreen();
    screen->show();
    screen->activateWindow();
    if (!QTest::qWaitForWindowActive(screen))
        return 3;
    std::printf("shown\n");
    // Flushed at once, so that the line reaches the parent however abruptly the process ends
    // afterwards.
    std::fflush(stdout);
    QTimer::singleShot(0, screen, [screen, how] {
        if (how == u"alt-f4")
            QTest::keyClick(screen, Qt::Key_F4, Qt::AltModifier);
        else if (how == u"close")
            screen->close();
        else
            QTest::mouseClick(control<QWidget>(screen, "TntSpeedButton1"), Qt::LeftButton);
    });
    // Never reached by "Жабу"; a close that leaves the program running is
    // caught by the test's time limit.
    QTimer::singleShot(30000, &app, [] { std::_Exit(4); });
    const int result = app.exec();
    std::printf("event loop ended\n");
    std::fflush(stdout);
    return result;
}

int main(int argc, char **argv)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The child modes branch off before the Application below is created, because each creates its
    // own and a process can hold only one. Other arguments fall through to Qt Test, for instance
    // the name of a single test.
    if (argc == 3 && std::strcmp(argv[1], closeOption) == 0)
        return closeStartScreenAsChild(argc, argv, QString::fromLatin1(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], readOption) == 0)
        return readThenEndAsChild(argc, argv, QString::fromLatin1(argv[2]));
    shell::prepareProcess();
    common::Application app(argc, argv, common::Application::Look::Themed);
    TestStartScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startscreen.moc"
