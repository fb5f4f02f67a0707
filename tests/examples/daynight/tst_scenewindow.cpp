// The scene's window as the student sees it: the pixels of the day and the
// night scene, the button's caption, the same stars every night, and a
// picture that is painted again whenever the window needs it.
#include "examples/daynight/SceneWindow.h"

#include "tests/support/WindowTesting.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QTest>

using daynight::TimeOfDay;

namespace {
// Has the widget paint itself into an image, whatever the screen shows at the moment. The fixed
// format matters because QImage's == also compares formats, and the tests compare whole pictures.
QImage picture(QWidget *area)
{
    return area->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString at(QPoint point)
{
    return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
}

// Stars that nothing is painted over: the moon, the house and the caption
// lie in front of the sky.
bool inOpenSky(QPoint star)
{
    // The house is given by two corner points, both included: columns 69 to 231, rows 69 to 240.
    // The caption's box is a position and a size: columns 0 to 159, rows 0 to 39. The first star,
    // (87, 159), therefore counts as hidden by the house.
    return !daynight::moon.pixels().adjusted(-1, -1, 1, 1).contains(star)
           && !QRect(QPoint(69, 69), QPoint(231, 240)).contains(star) && !QRect(0, 0, 160, 40).contains(star);
}

// Counts exact matches, so edge pixels that text smoothing blends with the sky are left out.
int pixelsOf(const QImage &image, QRect area, QColor colour)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}
} // namespace

class TestSceneWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsByDay();
    void scenePixels_data();
    void scenePixels();
    void starsShineInTheOpenSky();
    void sameStarsEveryNight();
    void repaintedAfterMinimising();
    void switchedByKeyboardAndScreenReader();

private:
    // Clicks the real button, so each call flips the scene: once from the start gives night, twice
    // gives day again.
    void switchScene() { QTest::mouseClick(m_button, Qt::LeftButton); }

    // Created in init() and deleted in cleanup().
    daynight::SceneWindow *m_window = nullptr;
    // This and m_button point at controls inside m_window and are valid only as long as it is.
    QWidget *m_area = nullptr;
    QPushButton *m_button = nullptr;
};

// Needed for the TimeOfDay column of scenePixels_data().
Q_DECLARE_METATYPE(TimeOfDay)

void TestSceneWindow::init()
{
    // QTest calls init() before each test function and each data row, so every one begins with a
    // new window showing the day.
    m_window = new daynight::SceneWindow;
    m_area = testsupport::control<QWidget>(m_window, "PaintBox1");
    m_button = testsupport::control<QPushButton>(m_window, "Button1");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestSceneWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestSceneWindow::startsByDay()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Күндіз және түнде"));
    QCOMPARE(m_window->size(), QSize(400, 340));
    QCOMPARE(m_area->geometry(), QRect(0, 0, 400, 300));
    QCOMPARE(m_button->geometry(), QRect(160, 308, 75, 25));
    // By day the caption offers the night, and the other way round.
    QCOMPARE(m_button->text(), QStringLiteral("Түн"));
    QCOMPARE(m_window->timeOfDay(), TimeOfDay::Day);
    // Only the beginning of the spoken description is fixed here; the text after it may change
    // freely.
    QVERIFY(m_area->accessibleName().startsWith(QStringLiteral("Күндізгі көрініс")));

    switchScene();
    QCOMPARE(m_button->text(), QStringLiteral("Күн"));
    QCOMPARE(m_window->timeOfDay(), TimeOfDay::Night);
    QVERIFY(m_area->accessibleName().startsWith(QStringLiteral("Түнгі көрініс")));
    switchScene();
    QCOMPARE(m_button->text(), QStringLiteral("Түн"));
    QCOMPARE(m_window->timeOfDay(), TimeOfDay::Day);
}

void TestSceneWindow::scenePixels_data()
{
    QTest::addColumn<TimeOfDay>("time");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");

    const QColor navy(0, 0, 128);
    const QColor black(0, 0, 0);
    QTest::newRow("day: sky") << TimeOfDay::Day << QPoint(250, 150) << QColor(166, 202, 240);
    QTest::newRow("day: ground") << TimeOfDay::Day << QPoint(300, 280) << QColor(0, 128, 0);
    QTest::newRow("day: sun") << TimeOfDay::Day << QPoint(330, 60) << QColor(255, 255, 0);
    // Ray 0 runs from (330, 60) to (380, 60), so x = 375 is near its tip. The night row "no rays"
    // samples the same point and expects sky.
    QTest::newRow("day: ray beyond the sun") << TimeOfDay::Day << QPoint(375, 60) << QColor(255, 255, 0);
    QTest::newRow("day: wall") << TimeOfDay::Day << QPoint(90, 200) << QColor(210, 140, 80);
    QTest::newRow("day: wall outline") << TimeOfDay::Day << QPoint(80, 200) << black;
    // Row 239 is the outline and row 240 already ground, so a wall drawn one pixel too tall or too
    // short fails one of these two rows.
    QTest::newRow("day: wall's last row") << TimeOfDay::Day << QPoint(90, 239) << black;
    QTest::newRow("day: ground below the wall") << TimeOfDay::Day << QPoint(90, 240) << QColor(0, 128, 0);
    QTest::newRow("day: roof") << TimeOfDay::Day << QPoint(150, 100) << QColor(128, 0, 0);
    QTest::newRow("day: door") << TimeOfDay::Day << QPoint(197, 220) << QColor(120, 70, 30);
    QTest::newRow("day: window pane") << TimeOfDay::Day << QPoint(120, 170) << QColor(0, 255, 255);
    // The bar's column, 135, is sampled again at row 200, where the wall must show, so a bar drawn
    // too long is noticed.
    QTest::newRow("day: window bar") << TimeOfDay::Day << QPoint(135, 170) << black;
    QTest::newRow("day: no bar beyond the window") << TimeOfDay::Day << QPoint(135, 200) << QColor(210, 140, 80);
    QTest::newRow("night: sky") << TimeOfDay::Night << QPoint(250, 150) << navy;
    QTest::newRow("night: no rays") << TimeOfDay::Night << QPoint(375, 60) << navy;
    QTest::newRow("night: moon") << TimeOfDay::Night << QPoint(325, 55) << QColor(192, 192, 192);
    QTest::newRow("night: moon outline") << TimeOfDay::Night << QPoint(300, 55) << black;
    QTest::newRow("night: ground") << TimeOfDay::Night << QPoint(300, 280) << QColor(0, 128, 0);
    QTest::newRow("night: lit window") << TimeOfDay::Night << QPoint(120, 170) << QColor(255, 255, 0);
    QTest::newRow("night: roof") << TimeOfDay::Night << QPoint(150, 100) << QColor(128, 0, 0);
}

void TestSceneWindow::scenePixels()
{
    QFETCH(TimeOfDay, time);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    // A star on the sampled point would turn it white. The stars are fixed, so a clash means the
    // row needs another point, and the message says so.
    QVERIFY2(!daynight::stars().contains(point), "a star lies on the point");
    // The window opens by day, so one switch is enough for the night rows.
    if (time == TimeOfDay::Night)
        switchScene();
    QCOMPARE(picture(m_area).pixelColor(point), colour);
}

void TestSceneWindow::starsShineInTheOpenSky()
{
    const QImage day = picture(m_area);
    switchScene();
    const QImage night = picture(m_area);
    int open = 0;
    for (const QPoint &star : daynight::stars()) {
        // Checked for all stars, before the hidden ones are skipped: by day none of their pixels
        // may be white.
        QCOMPARE(day.pixelColor(star) == QColor(255, 255, 255), false);
        if (!inOpenSky(star))
            continue;
        ++open;
        QVERIFY2(night.pixelColor(star) == QColor(255, 255, 255), qPrintable(at(star)));
    }
    // Keeps the loop from passing because it skipped nearly every star.
    QVERIFY(open > 50);
    // The caption: navy by day, white by night.
    const QRect caption(10, 10, 140, 25);
    // Navy can be counted by day only, since the night sky has that colour itself.
    QVERIFY(pixelsOf(day, caption, QColor(0, 0, 128)) > 30);
    QVERIFY(pixelsOf(night, caption, QColor(255, 255, 255)) > 30);
}

void TestSceneWindow::sameStarsEveryNight()
{
    const QImage firstDay = picture(m_area);
    switchScene();
    const QImage firstNight = picture(m_area);
    // Without this, a button that changes nothing would pass the two comparisons below.
    QVERIFY(firstNight != firstDay);
    switchScene();
    QCOMPARE(picture(m_area), firstDay);
    switchScene();
    // Whole pictures are compared, so a single star that moved between the nights would fail.
    QCOMPARE(picture(m_area), firstNight);
}

void TestSceneWindow::repaintedAfterMinimising()
{
    switchScene();
    const QImage night = picture(m_area);
    m_window->showMinimized();
    m_window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(picture(m_area), night);
    // What the window itself shows, not only the area painted on request.
    const QImage shown = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The area's geometry is in window coordinates, so it cuts the scene out of the window's
    // picture. Both images are in the same format, as == requires.
    QCOMPARE(shown.copy(m_area->geometry()), night);
}

void TestSceneWindow::switchedByKeyboardAndScreenReader()
{
    m_button->setFocus();
    // A push button reacts to Space when the key is released; keyClick() sends the press and the
    // release.
    QTest::keyClick(m_button, Qt::Key_Space);
    QCOMPARE(m_window->timeOfDay(), TimeOfDay::Night);
    QCOMPARE(picture(m_area).pixelColor(120, 170), QColor(255, 255, 0));

    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(m_button);
    QVERIFY(button);
    // The spoken name has to follow the caption, or a screen reader would announce the wrong
    // scene.
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Күн"));
    // A press through the screen reader animates the click: wait for it.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_window->timeOfDay(), TimeOfDay::Day);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Түн"));
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(m_area);
    QVERIFY(area->text(QAccessible::Name).startsWith(QStringLiteral("Күндізгі көрініс")));
}

// Widgets need a QApplication, which this main function creates.
QTEST_MAIN(TestSceneWindow)
#include "tst_scenewindow.moc"
