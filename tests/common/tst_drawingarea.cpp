// The drawing area's canvas: pixels in the 0x00BBGGRR layout, lines without
// their end point, rectangles with corners in any order, clipping at the
// edges, and a picture that survives being covered.
#include "common/Application.h"
#include "common/DrawingArea.h"
#include "tests/support/PaintCounter.h"

#include <QPaintEvent>
#include <QTest>

#include <climits>

namespace {
// The tests draw on a DrawingArea with setPixel, moveTo with lineTo, and rectangle, then read the
// result back from its stored image or from a grab of the widget. Each test builds its own
// Fixture, so no picture or pen position carries over from one test or data row to the next. Lines
// and rectangles are compared with exact pixels, which fixes which end points and edges are left
// out. The last two tests show the window for real, to check repainting.
const QColor black(0, 0, 0);
// Fixture::drawn() takes every pixel of another colour as drawn, so it is of use only while the
// window keeps this colour.
const QColor face(212, 208, 200);

// An area of the given size inside a window of the button-face colour.
class Fixture
{
public:
    explicit Fixture(QSize size = QSize(40, 30))
    {
        // The palette is set before the area is created, so that the area starts out in this
        // colour.
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, face);
        window.setPalette(palette);
        // The window is the parent and deletes the area, so the pointer must not be deleted here.
        area = new common::DrawingArea(&window);
        // The area sits away from the window's corner, so mixing up window and area coordinates
        // would show in the results.
        area->setGeometry(QRect(QPoint(3, 4), size));
        window.resize(size + QSize(10, 10));
    }

    // Reads the stored picture without painting the widget; x and y have to lie inside it.
    QColor at(int x, int y) const { return area->image().pixelColor(x, y); }

    // Every pixel that is not the background, as the student sees them.
    QList<QPoint> drawn() const
    {
        QList<QPoint> points;
        // Grabbing renders the widget, so this also tests the painting and not just the stored
        // image. The points come out row by row, each row from left to right, and tests that list
        // their pixels depend on that order.
        const QImage image = area->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != face)
                    points << QPoint(x, y);
        return points;
    }

    QWidget window;
    common::DrawingArea *area = nullptr;
};
} // namespace

class TestDrawingArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blankInWindowColour();
    void setPixelColourLayout();
    void lines_data();
    void lines();
    void lineLeavesPenAtEnd();
    void rectangles_data();
    void rectangles();
    void rectangleFillsWithWindowColour();
    void clipping();
    void pictureStaysWhenUncovered();
    void oneRepaintForManyPixels();
};

void TestDrawingArea::blankInWindowColour()
{
    Fixture fixture;
    // The picture takes its size from the geometry given after the area was created.
    QCOMPARE(fixture.area->image().size(), QSize(40, 30));
    QCOMPARE(fixture.drawn(), QList<QPoint>());
    QCOMPARE(fixture.area->brushColour(), face);

    // A window that takes its colour after creating the area.
    QPalette palette = fixture.window.palette();
    palette.setColor(QPalette::Window, QColor(240, 251, 255));
    fixture.window.setPalette(palette);
    // The far corner is checked to see that the blank picture was recoloured right to its edge.
    QCOMPARE(fixture.at(39, 29), QColor(240, 251, 255));
}

void TestDrawingArea::setPixelColourLayout()
{
    Fixture fixture;
    fixture.area->setPixel(5, 6, 4);
    // The bytes from high to low are blue, green and red: A6 is 166, CA is 202 and F0 is 240.
    fixture.area->setPixel(QPoint(7, 8), 0x00A6CAF0);
    QCOMPARE(fixture.at(5, 6), QColor(4, 0, 0));
    QCOMPARE(fixture.at(7, 8), QColor(240, 202, 166));
    QCOMPARE(fixture.drawn(), (QList<QPoint>{{5, 6}, {7, 8}}));
}

void TestDrawingArea::lines_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("pixels");
    QTest::newRow("right") << QPoint(2, 3) << QPoint(6, 3)
                           << QList<QPoint>{{2, 3}, {3, 3}, {4, 3}, {5, 3}};
    // The end point is left out in this direction too: going from 6 to 2 draws 6, 5, 4 and 3.
    QTest::newRow("left") << QPoint(6, 3) << QPoint(2, 3)
                          << QList<QPoint>{{3, 3}, {4, 3}, {5, 3}, {6, 3}};
    QTest::newRow("down") << QPoint(4, 1) << QPoint(4, 4) << QList<QPoint>{{4, 1}, {4, 2}, {4, 3}};
    QTest::newRow("up") << QPoint(4, 4) << QPoint(4, 1) << QList<QPoint>{{4, 2}, {4, 3}, {4, 4}};
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(4, 4) << QList<QPoint>{{1, 1}, {2, 2}, {3, 3}};
    // A roof's slope: one row up every third column, rounded to the nearest.
    QTest::newRow("one in three up") << QPoint(0, 10) << QPoint(6, 8)
                                     << QList<QPoint>{{0, 10}, {1, 10}, {2, 9}, {3, 9}, {4, 9}, {5, 8}};
    // Steeper than it is wide, so it gets one pixel in each row: the column moves by 0.33 in row
    // 1, which rounds to 2, and by 0.67 in row 2, which rounds to 3.
    QTest::newRow("steep") << QPoint(2, 0) << QPoint(3, 3) << QList<QPoint>{{2, 0}, {2, 1}, {3, 2}};
    QTest::newRow("single point") << QPoint(5, 5) << QPoint(6, 5) << QList<QPoint>{{5, 5}};
    // The start is also the end point, which is left out, so nothing is drawn.
    QTest::newRow("zero length") << QPoint(5, 5) << QPoint(5, 5) << QList<QPoint>{};
}

void TestDrawingArea::lines()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, pixels);
    Fixture fixture;
    fixture.area->moveTo(from.x(), from.y());
    fixture.area->lineTo(to.x(), to.y());
    QList<QPoint> drawn = fixture.drawn();
    // The same order in which drawn() collects its points, so the table may list the pixels in any
    // order.
    auto byRow = [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); };
    std::sort(pixels.begin(), pixels.end(), byRow);
    QCOMPARE(drawn, pixels);
    for (QPoint pixel : std::as_const(drawn))
        QCOMPARE(fixture.at(pixel.x(), pixel.y()), black);
}

void TestDrawingArea::lineLeavesPenAtEnd()
{
    Fixture fixture;
    fixture.area->moveTo(10, 20);
    fixture.area->lineTo(13, 20);
    fixture.area->lineTo(13, 23);
    QCOMPARE(fixture.area->penPosition(), QPoint(13, 23));
    // The second line starts where the first stopped short.
    QCOMPARE(fixture.drawn(), (QList<QPoint>{{10, 20}, {11, 20}, {12, 20}, {13, 20}, {13, 21}, {13, 22}}));
    // A rectangle must not move the pen, or a lineTo after it would start from the wrong place.
    fixture.area->rectangle(0, 0, 3, 3);
    QCOMPARE(fixture.area->penPosition(), QPoint(13, 23));
}

// The same rectangle from each of its four corners, so one set of expected pixels serves all rows.
void TestDrawingArea::rectangles_data()
{
    QTest::addColumn<QPoint>("corner1");
    QTest::addColumn<QPoint>("corner2");
    QTest::newRow("top left first") << QPoint(10, 5) << QPoint(20, 12);
    QTest::newRow("bottom left first") << QPoint(10, 12) << QPoint(20, 5);
    QTest::newRow("bottom right first") << QPoint(20, 12) << QPoint(10, 5);
    QTest::newRow("top right first") << QPoint(20, 5) << QPoint(10, 12);
}

void TestDrawingArea::rectangles()
{
    QFETCH(QPoint, corner1);
    QFETCH(QPoint, corner2);
    Fixture fixture;
    // Something underneath, to see the fill cover it.
    fixture.area->setPixel(15, 8, 255);
    fixture.area->rectangle(corner1.x(), corner1.y(), corner2.x(), corner2.y());
    const QList<QPoint> drawn = fixture.drawn();
    // Outline: columns 10 and 19, rows 5 and 11; the larger corner stays out.
    QCOMPARE(drawn.size(), 2 * 10 + 2 * 5);
    QVERIFY(drawn.contains(QPoint(10, 5)));
    QVERIFY(drawn.contains(QPoint(19, 11)));
    QVERIFY(drawn.contains(QPoint(10, 11)));
    QVERIFY(drawn.contains(QPoint(19, 5)));
    QVERIFY(!drawn.contains(QPoint(20, 12)));
    // The fill put the background colour over the pixel set earlier, so it no longer counts as
    // drawn.
    QVERIFY(!drawn.contains(QPoint(15, 8)));
    QCOMPARE(fixture.at(10, 8), black);
    QCOMPARE(fixture.at(15, 11), black);
}

void TestDrawingArea::rectangleFillsWithWindowColour()
{
    Fixture fixture;
    QPalette palette = fixture.window.palette();
    // The fill has to follow the window's present colour, not the one the area was created with.
    palette.setColor(QPalette::Window, QColor(240, 251, 255));
    fixture.window.setPalette(palette);
    fixture.area->setPixel(5, 5, 4);
    fixture.area->rectangle(0, 0, 10, 10);
    QCOMPARE(fixture.at(5, 5), QColor(240, 251, 255));
    QCOMPARE(fixture.at(0, 0), black);
    // Degenerate rectangles cover nothing.
    fixture.area->rectangle(20, 20, 20, 25);
    fixture.area->rectangle(20, 20, 25, 20);
    QCOMPARE(fixture.at(20, 20), QColor(240, 251, 255));
}

void TestDrawingArea::clipping()
{
    Fixture fixture;
    fixture.area->setPixel(-1, 0, 4);
    // The area is 40 by 30, so column 40 and row 30 are the first ones outside.
    fixture.area->setPixel(40, 0, 4);
    fixture.area->setPixel(0, 30, 4);
    fixture.area->setPixel(INT_MIN, INT_MAX, 4);
    QCOMPARE(fixture.drawn(), QList<QPoint>());

    // A line from far outside crosses only what lies inside.
    fixture.area->moveTo(-1000000, 2);
    fixture.area->lineTo(1000000, 2);
    // The distance between these ends does not fit in an int, so a line that works it out in plain
    // int would overflow.
    fixture.area->moveTo(INT_MIN, INT_MIN);
    fixture.area->lineTo(INT_MAX, INT_MAX);
    QList<QPoint> drawn = fixture.drawn();
    // Row 2 gives 40 pixels and the diagonal 30, from (0, 0) to (29, 29). They share (2, 2), so 69
    // are left.
    QCOMPARE(drawn.size(), 40 + 29);
    QVERIFY(drawn.contains(QPoint(0, 2)));
    QVERIFY(drawn.contains(QPoint(39, 2)));
    QVERIFY(drawn.contains(QPoint(29, 29)));

    // A rectangle larger than the area: its outline lies outside.
    fixture.area->rectangle(-5, -5, 100, 100);
    QCOMPARE(fixture.drawn(), QList<QPoint>());
    fixture.area->rectangle(35, 25, 45, 35);
    drawn = fixture.drawn();
    // Only columns 35 to 39 and rows 25 to 29 are inside. The top edge shows 5 pixels and the left
    // edge 4 more below it; the right and bottom edges are cut off.
    QCOMPARE(drawn.size(), 5 + 4);
    QVERIFY(drawn.contains(QPoint(35, 29)));
    QVERIFY(drawn.contains(QPoint(39, 25)));
}

void TestDrawingArea::pictureStaysWhenUncovered()
{
    Fixture fixture;
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    fixture.area->moveTo(0, 0);
    fixture.area->lineTo(30, 0);
    fixture.area->setPixel(20, 20, 2);
    // Being uncovered repaints the area from its picture.
    fixture.window.hide();
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    // Paints at once instead of waiting for the event loop.
    fixture.area->repaint();
    const QImage shown = fixture.area->grab().toImage();
    QCOMPARE(shown.pixelColor(29, 0), black);
    QCOMPARE(shown.pixelColor(20, 20), QColor(2, 0, 0));
    // The line's end point at column 30 was never drawn and must still show the background.
    QCOMPARE(shown.pixelColor(30, 0), face);
}

void TestDrawingArea::oneRepaintForManyPixels()
{
    Fixture fixture(QSize(100, 100));
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    // Lets the paints caused by showing the window finish first, so that the counter sees only
    // those caused by drawing.
    QCoreApplication::processEvents();
    testsupport::PaintCounter counter(fixture.area);
    for (int i = 0; i < 100; ++i)
        fixture.area->setPixel(i, i, 4);
    fixture.area->moveTo(0, 50);
    fixture.area->lineTo(100, 50);
    QTRY_VERIFY(counter.count >= 1);
    // Another round of events gives a second, unwanted paint the chance to arrive before the count
    // is checked.
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 1);
    // A later change asks for a repaint again.
    fixture.area->setPixel(1, 0, 4);
    QTRY_COMPARE(counter.count, 2);
}

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    TestDrawingArea test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drawingarea.moc"
