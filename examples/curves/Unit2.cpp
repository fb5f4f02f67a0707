// The plotter window: built from its control table; the handlers turn the
// curves' points into pixels of the drawing area.
#include "Unit2.h"

#include "Curves.h"
#include "common/DrawingArea.h"
#include "common/Window.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace curves {

namespace {
// The caption stays hidden until the first tick of its curve's timer shows it. The font is set
// before adjustSize, because the size is worked out from it.
QLabel *blueCaption(QWidget *parent, const char *name, const QString &text, QPoint place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 15));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    label->move(place);
    label->adjustSize();
    label->hide();
    return label;
}

// The timer is returned stopped; SpeedButton1Click starts it. It is not single-shot, so once
// started it calls the handler every second.
QTimer *plotTimer(TForm2 *form, const char *name, void (TForm2::*handler)())
{
    auto *timer = new QTimer(form);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, form, handler);
    return timer;
}

// The caller's list serves as a cache: it is empty at the first tick, which computes the curve,
// and later ticks set the same pixels again from the stored points.
void plot(common::DrawingArea *area, QList<CurvePoint> &points, QList<CurvePoint> (*curve)(), quint32 colour)
{
    if (points.isEmpty())
        points = curve();
    // as_const keeps the loop from detaching, and so copying, a list whose data is shared.
    for (const CurvePoint &point : std::as_const(points))
        area->setPixel(point.pixel, colour);
}
} // namespace

TForm2::TForm2(QWidget *parent) : QWidget(parent)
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
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    // Read as a word rather than letter by letter.
    SpeedButton1->setAccessibleName(QStringLiteral("Сызу"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);

    TntLabel1 = blueCaption(this, "TntLabel1", QStringLiteral("Спираль "), QPoint(104, 16));
    TntLabel2 = blueCaption(this, "TntLabel2", QStringLiteral("  y=sin(x) "), QPoint(464, 16));

    // Starts without text and so shows nothing; unlike the two captions it needs no hide().
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(128, 456);
    Label1->adjustSize();

    Timer1 = plotTimer(this, "Timer1", &TForm2::Timer1Timer);
    Timer2 = plotTimer(this, "Timer2", &TForm2::Timer2Timer);
    Timer3 = plotTimer(this, "Timer3", &TForm2::Timer3Timer);
    Timer4 = plotTimer(this, "Timer4", &TForm2::Timer4Timer);
}

TForm2::~TForm2() = default;

void TForm2::SpeedButton1Click()
{
    // The axes cross at (320, 240). The spiral lies upper left, the sine wave upper right, the
    // rose lower right and the parabola lower left. Each stays in its quadrant: the parabola's
    // highest point, at t = -5, is 450 - 7 * 25 = 275, still below the horizontal axis.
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

// The tick handlers do not stop their timers, so each curve is set again every second; show() on a
// caption already visible changes nothing.
void TForm2::Timer1Timer()
{
    plot(PaintBox1, m_spiral, spiral, spiralColour);
    TntLabel1->show();
}

void TForm2::Timer2Timer()
{
    plot(PaintBox1, m_sineWave, sineWave, sineColour);
    TntLabel2->show();
}

// The rose has no caption to show.
void TForm2::Timer3Timer()
{
    plot(PaintBox1, m_rose, rose, roseColour);
}

void TForm2::Timer4Timer()
{
    plot(PaintBox1, m_parabola, parabola, parabolaColour);
    Label1->setText(QStringLiteral("y=x*x"));
    // The label was last sized for empty text, so without this the formula would be cut off.
    Label1->adjustSize();
}

} // namespace curves
