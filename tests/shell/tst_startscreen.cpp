// The start screen: its fade-in and blink sequences, what its four choices
// open, and the shape that hides its title bar.
#include "common/ClickableLabel.h"
#include "ModalCatcher.h"
#include "ShellFixture.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "common/Application.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

using shell::TForm4;

class TestStartScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fadeIn();
    void blink_data();
    void blink();
    void openShowsTheTextbookModally();
    void authorsAndHelpOpenTheirWindows();
    void closeEndsTheProcess();
    void shape();

private:
    TForm4 *screen() { return m_fixture->book->windows().Form4; }
    static bool showsRed(QWidget *label);

    std::unique_ptr<ShellFixture> m_fixture;
};

void TestStartScreen::init()
{
    m_fixture = std::make_unique<ShellFixture>();
    // The tests step the timers themselves.
    screen()->Timer1->stop();
    screen()->Timer2->stop();
}

void TestStartScreen::cleanup()
{
    m_fixture.reset();
}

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
    return red > 20 && blue == 0;
}

void TestStartScreen::fadeIn()
{
    QCOMPARE(screen()->AlphaBlendValue, quint8(0));
    QCOMPARE(screen()->windowOpacity(), 0.0);
    screen()->Timer1->start();
    QList<int> values;
    // Tick as the timer would, for as long as it runs.
    while (screen()->Timer1->isActive() && values.size() < 100) {
        screen()->Timer1Timer();
        values << screen()->AlphaBlendValue;
    }
    QList<int> expected;
    for (int value = 10; value <= 230; value += 10)
        expected << value;
    expected << 250; // the 24th tick reaches 240 and settles at 250
    QCOMPARE(values, expected);
    QVERIFY(!screen()->Timer1->isActive());
    QCOMPARE(screen()->windowOpacity(), 250 / 255.0);
}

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
    QCOMPARE(screen()->BlinkCounter, counter);
    QCOMPARE(showsRed(screen()->TntLabel4), red);
    QCOMPARE(showsRed(screen()->TntLabel3), red);
    // A precise period of 10 to 16 ms gives the cycle its length.
    QVERIFY(screen()->Timer2->interval() >= 10 && screen()->Timer2->interval() <= 16);
    QCOMPARE(screen()->Timer2->timerType(), Qt::PreciseTimer);
}

void TestStartScreen::openShowsTheTextbookModally()
{
    screen()->show();
    shell::TForm1 *textbook = m_fixture->book->windows().Form1;
    bool wasModal = false;
    QTimer::singleShot(0, this, [&] {
        wasModal = QApplication::activeModalWidget() == textbook;
        textbook->close();
    });
    QTest::mouseClick(screen()->TntSpeedButton2, Qt::LeftButton);
    QVERIFY(wasModal);
    QVERIFY(screen()->isVisible()); // the start screen stays behind it
}

void TestStartScreen::authorsAndHelpOpenTheirWindows()
{
    screen()->show();
    QStringList opened;
    const auto closeModal = [&] {
        QWidget *modal = QApplication::activeModalWidget();
        opened << (modal ? modal->objectName() : QStringLiteral("none"));
        if (modal)
            modal->close();
    };
    QTimer::singleShot(0, this, closeModal);
    QTest::mouseClick(screen()->Label2, Qt::LeftButton);
    QTimer::singleShot(0, this, closeModal);
    QTest::mouseClick(screen()->TntLabel1, Qt::LeftButton);
    QCOMPARE(opened, (QStringList{"Form2", "Form3"}));
}

void TestStartScreen::closeEndsTheProcess()
{
    screen()->show();
    QTest::mouseClick(screen()->TntSpeedButton1, Qt::LeftButton);
    QCOMPARE(m_fixture->endRequests, 1);
}

void TestStartScreen::shape()
{
    screen()->show();
    QCOMPARE(screen()->size(), QSize(610, 480));
    const QRegion shape = screen()->mask();
    QVERIFY(!shape.contains(QPoint(300, 10)));  // the title bar is cut off
    QVERIFY(shape.contains(QPoint(300, 35)));
    QVERIFY(!shape.contains(QPoint(605, 200))); // right frame cut off
    QVERIFY(!shape.contains(QPoint(300, 405))); // bottom cut off
    QVERIFY(shape.contains(QPoint(2, 215)));    // left frame stays along the straight side
    QVERIFY(screen()->windowFlags() & Qt::FramelessWindowHint);
}

int main(int argc, char **argv)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    common::Application app(argc, argv, common::Application::Look::Themed);
    TestStartScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startscreen.moc"
