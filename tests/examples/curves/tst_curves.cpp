// The curve plotter: the exact points of the four curves, and the window as
// the student uses it: the axes at once, the curves and captions a second
// after the press, a second press that only redraws the axes.
#include "examples/curves/Curves.h"
#include "examples/curves/PlotWindow.h"

#include "common/Application.h"
#include "common/DrawingArea.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using curves::CurvePoint;

Q_DECLARE_METATYPE(QList<CurvePoint>)

namespace {
const QColor black(0, 0, 0);
const QColor red4(4, 0, 0);
const QColor red2(2, 0, 0);

bool plots(const QList<CurvePoint> &points, QPoint pixel)
{
    return std::any_of(points.cbegin(), points.cend(), [pixel](const CurvePoint &p) { return p.pixel == pixel; });
}
} // namespace

class TestCurves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void curvePoints_data();
    void curvePoints();
    void parabolaVertexAndEnds();
    void stepAccumulatesAsDouble();

    void blankBeforeThePress();
    void pressDrawsAxesThenCurvesFollow();
    void secondPressRedrawsAxesOnly();
};

void TestCurves::curvePoints_data()
{
    QTest::addColumn<QList<CurvePoint>>("points");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("firstT");
    QTest::addColumn<double>("lastT");
    QTest::addColumn<QPoint>("firstPixel");
    QTest::addColumn<QPoint>("lastPixel");
    QTest::addColumn<QRect>("bounds");

    // t = 30 itself is never reached: the accumulated steps overshoot it.
    QTest::newRow("spiral") << curves::spiral() << 3000 << 0.0 << 29.99000000000189 << QPoint(160, 120)
                            << QPoint(172, 31) << QRect(QPoint(76, 31), QPoint(235, 200));
    QTest::newRow("sine wave") << curves::sineWave() << 2514 << -12.566370614359172 << 12.563629385640381
                               << QPoint(355, 120) << QPoint(605, 120) << QRect(QPoint(355, 111), QPoint(605, 129));
    QTest::newRow("rose") << curves::rose() << 3000 << 0.0 << 29.99000000000189 << QPoint(580, 360)
                          << QPoint(479, 372) << QRect(QPoint(381, 261), QPoint(580, 459));
    // The last t lies just below 5: 7t truncates to 34, -7t² to -174.
    QTest::newRow("parabola") << curves::parabola() << 1001 << -5.0 << 4.9999999999998757 << QPoint(125, 275)
                              << QPoint(194, 276) << QRect(QPoint(125, 275), QPoint(194, 450));
}

void TestCurves::curvePoints()
{
    QFETCH(QList<CurvePoint>, points);
    QFETCH(int, count);
    QFETCH(double, firstT);
    QFETCH(double, lastT);
    QFETCH(QPoint, firstPixel);
    QFETCH(QPoint, lastPixel);
    QFETCH(QRect, bounds);

    QCOMPARE(points.size(), count);
    QCOMPARE(points.first().t, firstT);
    QCOMPARE(points.last().t, lastT);
    QCOMPARE(points.first().pixel, firstPixel);
    QCOMPARE(points.last().pixel, lastPixel);
    QRect covered(points.first().pixel, QSize(1, 1));
    for (const CurvePoint &point : points)
        covered |= QRect(point.pixel, QSize(1, 1));
    QCOMPARE(covered, bounds);
}

void TestCurves::parabolaVertexAndEnds()
{
    const QList<CurvePoint> points = curves::parabola();
    QVERIFY(plots(points, QPoint(160, 450)));
    // The vertex is the lowest point drawn: nothing below row 450.
    QVERIFY(std::none_of(points.cbegin(), points.cend(), [](const CurvePoint &p) { return p.pixel.y() > 450; }));
    // -7 · 25 = -175 at the left end; the right end never reaches t = 5.
    QCOMPARE(points.first().pixel, QPoint(125, 275));
    QVERIFY(!plots(points, QPoint(195, 275)));
}

void TestCurves::stepAccumulatesAsDouble()
{
    // From 0 the extended-precision step gives the very parameters that adding
    // the double 0.01 gives, and overshoots 30 at the 3000th step.
    double viaDouble = 0;
    double viaStep = 0;
    for (int i = 0; i < 3000; ++i) {
        QCOMPARE(viaStep, viaDouble);
        QVERIFY(viaStep <= 30);
        viaDouble += 0.01;
        viaStep = curves::nextStep(viaStep);
    }
    QVERIFY(viaStep > 30);
}

void TestCurves::blankBeforeThePress()
{
    curves::PlotWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *area = form.findChild<common::DrawingArea *>(QStringLiteral("PaintBox1"));
    QVERIFY(area);
    const QImage shown = area->grab().toImage();
    const QColor background = form.palette().color(QPalette::Window);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixelColor(x, y), background);
    QVERIFY(!form.findChild<QLabel *>(QStringLiteral("TntLabel1"))->isVisible());
    QVERIFY(!form.findChild<QLabel *>(QStringLiteral("TntLabel2"))->isVisible());
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QString());
    QCOMPARE(form.windowTitle(), QString(30, u' ') + QStringLiteral("Графиктер"));
    QCOMPARE(form.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->text(), QStringLiteral(" С ы з у"));
}

void TestCurves::pressDrawsAxesThenCurvesFollow()
{
    curves::PlotWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *area = form.findChild<common::DrawingArea *>(QStringLiteral("PaintBox1"));
    auto *button = form.findChild<QToolButton *>(QStringLiteral("SpeedButton1"));
    auto *spiralCaption = form.findChild<QLabel *>(QStringLiteral("TntLabel1"));
    auto *sineCaption = form.findChild<QLabel *>(QStringLiteral("TntLabel2"));
    auto *parabolaCaption = form.findChild<QLabel *>(QStringLiteral("Label1"));
    const QColor background = form.palette().color(QPalette::Window);

    // A speed button: the click leaves the keyboard focus where it was.
    QWidget *focused = QApplication::focusWidget();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), focused);
    QImage shown = area->grab().toImage();
    // The axes, their end points left out.
    QCOMPARE(shown.pixelColor(320, 0), black);
    QCOMPARE(shown.pixelColor(320, 459), black);
    QCOMPARE(shown.pixelColor(320, 460), background);
    QCOMPARE(shown.pixelColor(10, 240), black);
    QCOMPARE(shown.pixelColor(629, 240), black);
    QCOMPARE(shown.pixelColor(630, 240), background);
    QCOMPARE(shown.pixelColor(9, 240), background);
    // No curve before the first tick.
    QCOMPARE(shown.pixelColor(160, 450), background);
    QVERIFY(!spiralCaption->isVisible());

    QTRY_VERIFY(spiralCaption->isVisible());
    QTRY_VERIFY(sineCaption->isVisible());
    QTRY_COMPARE(parabolaCaption->text(), QStringLiteral("y=x*x"));
    QVERIFY(parabolaCaption->isVisible());
    QCOMPARE(spiralCaption->text(), QStringLiteral("Спираль "));
    QCOMPARE(sineCaption->text(), QStringLiteral("  y=sin(x) "));

    shown = area->grab().toImage();
    QCOMPARE(shown.pixelColor(160, 120), red4); // spiral's start
    QCOMPARE(shown.pixelColor(172, 31), red4);  // and end
    QCOMPARE(shown.pixelColor(355, 120), red2); // sine wave's ends
    QCOMPARE(shown.pixelColor(605, 120), red2);
    QCOMPARE(shown.pixelColor(354, 120), background);
    QCOMPARE(shown.pixelColor(606, 120), background);
    QCOMPARE(shown.pixelColor(580, 360), red4); // rose's first petal tip
    QCOMPARE(shown.pixelColor(160, 450), red2); // parabola's vertex
    QCOMPARE(shown.pixelColor(125, 275), red2); // and left end
    QCOMPARE(shown.pixelColor(160, 451), background);
}

void TestCurves::secondPressRedrawsAxesOnly()
{
    curves::PlotWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *area = form.findChild<common::DrawingArea *>(QStringLiteral("PaintBox1"));
    auto *button = form.findChild<QToolButton *>(QStringLiteral("SpeedButton1"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("y=x*x"));

    // Something drawn over an axis shows whether the press draws it again.
    area->setPixel(320, 100, 255);
    QTest::mouseClick(button, Qt::LeftButton);
    const QImage shown = area->grab().toImage();
    QCOMPARE(shown.pixelColor(320, 100), black);
    // The curves stay: nothing is erased.
    QCOMPARE(shown.pixelColor(160, 450), red2);
    QCOMPARE(shown.pixelColor(580, 360), red4);
    for (const char *timer : {"Timer1", "Timer2", "Timer3", "Timer4"})
        QVERIFY2(form.findChild<QTimer *>(QLatin1String(timer))->isActive(), timer);
}

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    TestCurves test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_curves.moc"
