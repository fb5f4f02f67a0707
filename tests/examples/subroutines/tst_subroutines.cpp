// The subroutines demo: the sums and their message boxes, the chained modal
// windows, the grid of houses and the umbrella as drawn, and the program's
// end when any of its windows is closed (run as a child process, because
// the program really ends).
#include "examples/subroutines/Program.h"
#include "examples/subroutines/Subroutines.h"

#include "tests/support/ModalCatcher.h"
#include "common/Application.h"
#include "common/DrawingArea.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <functional>

using subroutines::Arc;
using subroutines::ArcPoint;

// Tests the subroutines demo at three levels: the sums and arc points as plain values, the windows
// through clicks and the pixels of their drawing areas, and the end of the whole program in a
// separate process. For the last of these the executable starts itself again with an option that
// main() recognises; the child then opens and closes windows and prints its steps, which the
// parent compares with the expected text. Opening a next window blocks the click that caused it,
// so whatever must happen inside that window is queued on a timer before the click.
Q_DECLARE_METATYPE(Arc)

namespace {
const QColor black(0, 0, 0);
// Nearly black, so the umbrella test compares the exact colour and would notice lines drawn in
// plain black.
const QColor red4(4, 0, 0);
const QColor umbrellaBackground(240, 251, 255);
const char closeOption[] = "--close-window";

// Renders the drawing area alone, so pixel coordinates start at its own top left corner and not at
// the window's. They equal widget coordinates at a device pixel ratio of 1.
QImage drawingOf(QWidget &window)
{
    return window.findChild<common::DrawingArea *>(QStringLiteral("PaintBox1"))->grab().toImage();
}

// Child mode: starts the program as main() does and, as the student would,
// opens the windows one by one with "Келесi" up to the given one and closes
// that one with its close box. Reports each step on standard output; a
// program that ended at once reports nothing after "closing".
int closeWindowAsChild(int argc, char **argv, int target)
{
    common::Application app(argc, argv);
    subroutines::Program program;
    // The array counts from 0 while target and the printed numbers count from 1. The target must
    // be 1, 2 or 3: with another number the chain would not stop at the third window and would
    // read past the array.
    QWidget *windows[] = {&program.Form1, &program.Form2, &program.Form3};
    // The flush after each line gets it to the parent even if the process ends without the usual
    // cleanup.
    auto say = [](const QByteArray &line) {
        std::fputs((line + '\n').constData(), stdout);
        std::fflush(stdout);
    };
    // A std::function, unlike a plain lambda, can call itself through its own name. The timers
    // hold it by reference, which works because they fire in event loops that run while this
    // function is still on the stack.
    std::function<void(int)> whenShown = [&](int index) {
        QWidget *window = windows[index];
        // Polls every 5 ms until the window is really on screen. isVisible() can be true before
        // the platform has shown anything, and the null check must come before isExposed() because
        // the handle exists only once the native window has been created.
        if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed()) {
            QTimer::singleShot(5, window, [&whenShown, index] { whenShown(index); });
            return;
        }
        say("shown " + QByteArray::number(index + 1));
        if (index + 1 == target) {
            say("closing " + QByteArray::number(index + 1));
            // The platform's close request, as the close box sends it.
            window->windowHandle()->close();
            say("still running after the close");
            return;
        }
        // The timer is queued before the click because the click does not return while the next
        // window is open modally. The modal loop then runs the timer, and the next step happens
        // inside it.
        QTimer::singleShot(0, windows[index + 1], [&whenShown, index] { whenShown(index + 1); });
        QTest::mouseClick(window->findChild<QLabel *>(QStringLiteral("Label1")), Qt::LeftButton);
        say("back in window " + QByteArray::number(index + 1));
    };
    program.start();
    QTimer::singleShot(0, &program.Form1, [&whenShown] { whenShown(0); });
    const int result = app.exec();
    // Appears in the output only if exec() returns; the expected texts do not contain this line.
    say("event loop ended");
    return result;
}
} // namespace

class TestSubroutines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sums_data();
    void sums();
    void arcs_data();
    void arcs();
    void firstPointEvenWhenStartIsPastEnd();

    void windowsAsDesigned();
    void messageBoxes_data();
    void messageBoxes();
    void labelsOpenNextWindowModally();
    void houses();
    void umbrella();
    void closingAnyWindowEndsProgram_data();
    void closingAnyWindowEndsProgram();
};

void TestSubroutines::sums_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("text");
    QTest::newRow("procedure's first") << 1 << 2 << "1 + 2 = 3";
    QTest::newRow("procedure's second") << 245 << 62 << "245 + 62 = 307";
    QTest::newRow("function's second") << 62 << 444 << "62 + 444 = 506";
    QTest::newRow("negative") << -5 << 3 << "-5 + 3 = -2";
    // 32-bit integers wrap around instead of overflowing.
    QTest::newRow("wraps") << 2147483647 << 1 << "2147483647 + 1 = -2147483648";
}

void TestSubroutines::sums()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, text);
    QCOMPARE(subroutines::sumText(a, b, subroutines::SumOf(a, b)), text);
}

void TestSubroutines::arcs_data()
{
    QTest::addColumn<Arc>("arc");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastX");
    QTest::addColumn<QPoint>("firstPixel");
    QTest::addColumn<QPoint>("lastPixel");
    QTest::addColumn<QPoint>("through");

    const auto &calls = subroutines::umbrella;
    // The accumulated x stops just short of 12: 10x truncates to 119.
    QTest::newRow("canopy") << calls[0] << 2401 << 11.999999999999577 << QPoint(200, 200) << QPoint(439, 200)
                            << QPoint(320, 120);
    // The column is 320 + 10x with the fraction dropped. Here x runs from -4, column 280, in steps
    // of 0.01, and 8 / 0.01 + 1 gives 801 points; the last x, just below 4, gives 39 and so column
    // 359.
    QTest::newRow("middle scallop") << calls[1] << 801 << 3.9999999999999178 << QPoint(280, 207)
                                    << QPoint(359, 207) << QPoint(320, 180);
    // The last x lies slightly beyond -4, but truncation goes toward zero: -40.000000000001705
    // becomes -40, column 280.
    QTest::newRow("left scallop") << calls[2] << 801 << -4.0000000000001705 << QPoint(200, 200)
                                  << QPoint(280, 200) << QPoint(240, 180);
    // Its top at x = 8 is reached at 7.99999999999991: column 399, not 400.
    QTest::newRow("right scallop") << calls[3] << 801 << 11.999999999999829 << QPoint(360, 200)
                                   << QPoint(439, 200) << QPoint(399, 180);
    // From -4 to -0.3 there are 3.7 / 0.01 + 1 = 371 points, and the last one truncates to -3,
    // column 317.
    QTest::newRow("hook outer") << calls[4] << 371 << -0.30000000000004112 << QPoint(280, 310)
                                << QPoint(317, 185) << QPoint(290, 330);
    // From -4 to 0.2 there are 421 points; the last x times 10 is just under 2 and truncates to 1,
    // column 321.
    QTest::newRow("hook inner") << calls[5] << 421 << 0.19999999999995904 << QPoint(280, 325)
                                << QPoint(321, 187) << QPoint(290, 340);
}

void TestSubroutines::arcs()
{
    QFETCH(Arc, arc);
    QFETCH(int, count);
    QFETCH(double, lastX);
    QFETCH(QPoint, firstPixel);
    QFETCH(QPoint, lastPixel);
    QFETCH(QPoint, through);
    const QList<ArcPoint> points = subroutines::arcPoints(arc);
    QCOMPARE(points.size(), count);
    QCOMPARE(points.first().x, arc.xFrom);
    // The comparison of doubles is tolerant enough that exactly 12 would pass for
    // 11.999999999999577. The last pixel tells them apart: column 439 against 440.
    QCOMPARE(points.last().x, lastX);
    QCOMPARE(points.first().pixel, firstPixel);
    QCOMPARE(points.last().pixel, lastPixel);
    QVERIFY(std::any_of(points.cbegin(), points.cend(), [&](const ArcPoint &p) { return p.pixel == through; }));
}

void TestSubroutines::firstPointEvenWhenStartIsPastEnd()
{
    // The arc starts at x = 3, already past its end, yet its first point is made before the end is
    // tested: column 320 + 10 * 3 = 350.
    const QList<ArcPoint> points = subroutines::arcPoints({3, 1, 1, 0, 1, 0});
    QCOMPARE(points.size(), 1);
    QCOMPARE(points.first().pixel, QPoint(350, 150));
}

void TestSubroutines::windowsAsDesigned()
{
    subroutines::Program program;
    program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&program.Form1));
    QVERIFY(!program.Form2.isVisible());
    QVERIFY(!program.Form3.isVisible());
    QCOMPARE(program.Form1.windowTitle(), QStringLiteral("  Iшкi программалар"));
    QCOMPARE(program.Form2.windowTitle(), QStringLiteral("     Iшкi программалар"));
    QCOMPARE(program.Form3.windowTitle(), QStringLiteral("       У=х*х функциясы графигi"));
    QCOMPARE(program.Form1.size(), QSize(219, 89));
    QCOMPARE(program.Form2.size(), QSize(615, 367));
    QCOMPARE(program.Form3.size(), QSize(490, 407));
    QCOMPARE(program.Form1.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Келесi"));
    QCOMPARE(program.Form3.findChild<QPushButton *>(QStringLiteral("Button1"))->text(), QStringLiteral("Зонтик"));
    // The umbrella's window colour also fills its blank drawing area.
    QCOMPARE(drawingOf(program.Form3).pixelColor(0, 0), umbrellaBackground);
}

void TestSubroutines::messageBoxes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("procedura") << "Button1" << QStringList{"1 + 2 = 3", "245 + 62 = 307"};
    // The function shows the same first sum as the procedure.
    QTest::newRow("function") << "Button2" << QStringList{"1 + 2 = 3", "62 + 444 = 506"};
}

void TestSubroutines::messageBoxes()
{
    QFETCH(QString, button);
    QFETCH(QStringList, texts);
    subroutines::SumsWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Must be in place before the click, since the button shows its two boxes one after the other
    // and they need closing for the handler to go on.
    ModalCatcher catcher;
    QTest::mouseClick(form.findChild<QPushButton *>(button), Qt::LeftButton);
    QTRY_COMPARE(catcher.texts(), texts);
    for (const ModalCatcher::Box &box : catcher.boxes()) {
        // Titled by the program's file name: this test's own.
        QCOMPARE(box.title, QStringLiteral("tst_subroutines"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
    }
}

void TestSubroutines::labelsOpenNextWindowModally()
{
    subroutines::Program program;
    program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&program.Form1));
    bool secondWasModal = false;
    bool thirdWasModal = false;
    // Hiding a window is the test's way back; closing it would end the test.
    QTimer::singleShot(0, &program.Form2, [&] {
        QTRY_VERIFY(program.Form2.isVisible());
        secondWasModal = QApplication::activeModalWidget() == &program.Form2;
        QTimer::singleShot(0, &program.Form3, [&] {
            QTRY_VERIFY(program.Form3.isVisible());
            thirdWasModal = QApplication::activeModalWidget() == &program.Form3;
            program.Form3.hide();
        });
        QTest::mouseClick(program.Form2.findChild<QLabel *>(QStringLiteral("Label1")), Qt::LeftButton);
        program.Form2.hide();
    });
    // Blocks until the second window is hidden. Its modal loop runs the timer queued above, whose
    // own click blocks in the same way on the third window; hiding the third and then the second
    // lets both clicks return in turn.
    QTest::mouseClick(program.Form1.findChild<QLabel *>(QStringLiteral("Label1")), Qt::LeftButton);
    QVERIFY(secondWasModal);
    QVERIFY(thirdWasModal);
    QVERIFY(program.Form1.isVisible());
}

void TestSubroutines::houses()
{
    subroutines::HousesWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QColor background = form.palette().color(QPalette::Window);
    // The spot is still blank before the click, so finding it black afterwards shows that the
    // button did the drawing.
    QCOMPARE(drawingOf(form).pixelColor(80, 79), background);

    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    const QImage shown = drawingOf(form);
    struct Pixel {
        QPoint at;
        bool set;
        const char *what;
    };
    const Pixel pixels[] = {
        {{80, 79}, true, "first house's walls, bottom left"},
        {{139, 40}, true, "walls, top right"},
        {{80, 80}, false, "the walls' bottom line y is left out"},
        {{140, 40}, false, "the roof's end and the walls' right edge are left out"},
        {{110, 30}, true, "roof's top"},
        {{102, 49}, true, "window, top left"},
        {{117, 70}, true, "window, bottom right"},
        {{118, 49}, false, "window's right edge left out"},
        {{90, 60}, false, "walls filled with the window's colour"},
        {{110, 60}, false, "window filled with the window's colour"},
        {{539, 300}, true, "rightmost house ends at column 539"},
        {{540, 300}, false, "column 540 stays clear"},
        {{500, 319}, true, "fourth row's bottom line"},
        {{500, 320}, false, "the fifth row lies below the area"},
    };
    for (const Pixel &pixel : pixels)
        QVERIFY2((shown.pixelColor(pixel.at) == black) == pixel.set, pixel.what);
    // No third colour may occur, which rules out smoothed line edges.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QVERIFY(shown.pixelColor(x, y) == black || shown.pixelColor(x, y) == background);

    // Walls 196, roof 57 beyond the walls, window 72: 24 houses in sight.
    int blackPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            blackPixels += shown.pixelColor(x, y) == black;
    // The walls are the outline of a 60 by 40 rectangle, 2 * 60 + 2 * 40 - 4 = 196, and the window
    // that of a 16 by 22 one, 72. Four rows of six houses make 24, so 7800 black pixels are
    // expected; a missing or additional house would change the count by 325.
    QCOMPARE(blackPixels, 24 * (196 + 57 + 72));
}

void TestSubroutines::umbrella()
{
    subroutines::UmbrellaWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(drawingOf(form).pixelColor(320, 120), umbrellaBackground);

    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    const QImage shown = drawingOf(form);
    for (QPoint set : {QPoint(320, 120), QPoint(200, 200), QPoint(439, 200), QPoint(320, 180), QPoint(317, 185),
                       QPoint(321, 187)})
        QCOMPARE(shown.pixelColor(set), red4);
    // Neighbours of the drawn points: column 440 is where the canopy would end if x reached
    // exactly 12, and row 119 lies just above its top.
    for (QPoint clear : {QPoint(440, 200), QPoint(320, 119), QPoint(199, 200), QPoint(0, 0)})
        QCOMPARE(shown.pixelColor(clear), umbrellaBackground);
}

void TestSubroutines::closingAnyWindowEndsProgram_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("main window") << 1 << QByteArray("shown 1\nclosing 1\n");
    QTest::newRow("houses, shown modally") << 2 << QByteArray("shown 1\nshown 2\nclosing 2\n");
    QTest::newRow("umbrella, shown modally") << 3 << QByteArray("shown 1\nshown 2\nshown 3\nclosing 3\n");
}

void TestSubroutines::closingAnyWindowEndsProgram()
{
    QFETCH(int, window);
    QFETCH(QByteArray, output);
    QProcess child;
    // The child's error output goes straight to the test's own, which keeps its standard output
    // free for the exact comparison.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(closeOption), QString::number(window)});
    QVERIFY(child.waitForStarted());
    // The result is kept instead of verified at once, so a child that hangs is killed first and
    // the output comparison can show how far it got.
    const bool ended = child.waitForFinished(30000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    // Nothing runs after the close: not the rest of a "Келесi" handler, not
    // the first window's event loop.
    QCOMPARE(child.readAllStandardOutput(), output);
    QVERIFY(ended);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char **argv)
{
    // Decided before any application object exists, because the child mode creates its own and Qt
    // allows one at a time. It also keeps the option away from QTest, which would not know it.
    if (argc == 3 && std::strcmp(argv[1], closeOption) == 0)
        return closeWindowAsChild(argc, argv, std::atoi(argv[2]));
    common::Application app(argc, argv);
    TestSubroutines test;
    // The exit code is 0 only if no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_subroutines.moc"
