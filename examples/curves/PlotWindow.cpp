// The plotter window: built from its control table; the handlers turn the
// curves' points into pixels of the drawing area.
#include "examples/curves/PlotWindow.h"

#include "examples/curves/Curves.h"
#include "common/DrawingArea.h"
#include "common/Label.h"
#include "common/Window.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace curves {

namespace {
QTimer *plotTimer(PlotWindow *form, const char *name, void (PlotWindow::*handler)())
{
    auto *timer = new QTimer(form);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, form, handler);
    return timer;
}

void plot(common::DrawingArea *area, QList<CurvePoint> &points, QList<CurvePoint> (*curve)(), quint32 colour)
{
    if (points.isEmpty())
        points = curve();
    for (const CurvePoint &point : std::as_const(points))
        area->setPixel(point.pixel, colour);
}
} // namespace

PlotWindow::PlotWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    common::setupWindow(this, common::Border::Tool, QSize(652, 528));
    setWindowTitle(QString(30, u' ') + QStringLiteral("Графиктер"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    move(215, 123);

    PaintBox1 = new common::DrawingArea(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(4, 7, 641, 480);
    PaintBox1->setAccessibleName(QStringLiteral("Графиктер"));

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(270, 496, 87, 25);
    SpeedButton1->setText(QStringLiteral(" С ы з у"));
    SpeedButton1->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 19));
    // A speed button keeps its flat look, but a keyboard user reaches it with
    // Tab (a mouse click still leaves the focus where it was).
    SpeedButton1->setFocusPolicy(Qt::TabFocus);
    // Read as a word rather than letter by letter.
    SpeedButton1->setAccessibleName(QStringLiteral("Сызу"));
    connect(SpeedButton1, &QToolButton::clicked, this, &PlotWindow::SpeedButton1Click);

    // The curves' captions, shown once their curve is drawn.
    const common::LabelLook blueCaption{.font = common::pixelFont(QStringLiteral("Times New Roman"), 15),
                                        .colour = QColor(0, 0, 255)};
    TntLabel1 = common::makeLabel(this, QStringLiteral("TntLabel1"), QStringLiteral("Спираль "), {104, 16}, blueCaption);
    TntLabel1->hide();
    TntLabel2 = common::makeLabel(this, QStringLiteral("TntLabel2"), QStringLiteral("  y=sin(x) "), {464, 16},
                                  blueCaption);
    TntLabel2->hide();

    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QString(), {128, 456});

    Timer1 = plotTimer(this, "Timer1", &PlotWindow::Timer1Timer);
    Timer2 = plotTimer(this, "Timer2", &PlotWindow::Timer2Timer);
    Timer3 = plotTimer(this, "Timer3", &PlotWindow::Timer3Timer);
    Timer4 = plotTimer(this, "Timer4", &PlotWindow::Timer4Timer);
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::SpeedButton1Click()
{
    PaintBox1->moveTo(320, 0);
    PaintBox1->lineTo(320, 460);
    PaintBox1->moveTo(10, 240);
    PaintBox1->lineTo(630, 240);
    // Enabling a running timer leaves it as it is: restarting it would put
    // the next plot off by another second.
    for (QTimer *timer : {Timer1, Timer2, Timer3, Timer4}) {
        if (!timer->isActive())
            timer->start();
    }
}

void PlotWindow::Timer1Timer()
{
    plot(PaintBox1, m_spiral, spiral, spiralColour);
    TntLabel1->show();
}

void PlotWindow::Timer2Timer()
{
    plot(PaintBox1, m_sineWave, sineWave, sineColour);
    TntLabel2->show();
}

void PlotWindow::Timer3Timer()
{
    plot(PaintBox1, m_rose, rose, roseColour);
}

void PlotWindow::Timer4Timer()
{
    plot(PaintBox1, m_parabola, parabola, parabolaColour);
    common::setLabelText(Label1, QStringLiteral("y=x*x"));
}

} // namespace curves
