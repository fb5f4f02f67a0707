// The scene's window, built as its practice page places the controls; the
// drawing area hands its paint events to PaintBox1Paint.
#include "examples/daynight/SceneWindow.h"

#include "common/Button.h"
#include "common/Window.h"

#include <QPainter>
#include <QPushButton>

#include <functional>
#include <utility>

namespace daynight {

namespace {
// A drawing area whose picture is painted by its owner on every paint event.
class PaintBox : public QWidget
{
public:
    PaintBox(QWidget *parent, std::function<void(QPainter &)> paint) : QWidget(parent), m_paint(std::move(paint))
    {
        // The scene covers every pixel: nothing to clear first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_paint(painter);
    }

private:
    std::function<void(QPainter &)> m_paint;
};

// Qt outlines a rectangle one pixel beyond its size with a 1-pixel pen; the
// canvas calls stop one pixel short of their right and bottom corner.
QRect outlined(const Box &box)
{
    return QRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1);
}

QFont captionFont(const QFont &base)
{
    QFont font = base;
    // 14 points at 96 pixels per inch.
    font.setPixelSize((captionPoints * 96 + 36) / 72);
    return font;
}
} // namespace

SceneWindow::SceneWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    common::setupWindow(this, common::Border::Dialog, QSize(400, 340));
    // A single fixed frame that can still be minimised, as the page tries.
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Күндіз және түнде"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    common::centreOnFirstShow(this);

    PaintBox1 = new PaintBox(this, [this](QPainter &canvas) { PaintBox1Paint(canvas); });
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(0, 0, canvasSize.width(), canvasSize.height());
    PaintBox1->setAccessibleName(description(m_time));

    Button1 = new QPushButton(switchCaption(m_time), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(160, 308, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &SceneWindow::Button1Click);
}

SceneWindow::~SceneWindow() = default;

void SceneWindow::PaintBox1Paint(QPainter &canvas) const
{
    const bool night = m_time == TimeOfDay::Night;
    const QPen thinPen(Qt::black, 1);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(thinPen);

    // Back to front: sky and ground, the sun or the moon, the house.
    canvas.fillRect(sky.pixels(), skyColour(m_time));
    canvas.fillRect(ground.pixels(), groundColour());

    if (night) {
        for (const QPoint &star : stars())
            canvas.fillRect(QRect(star, QSize(1, 1)), starColour());
        canvas.setBrush(moonColour());
        canvas.drawEllipse(outlined(moon));
    } else {
        QPen rayPen(sunColour(), sunPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        canvas.setPen(rayPen);
        for (const QLine &ray : sunRays())
            canvas.drawLine(ray);
        // The sun keeps the rays' thick yellow pen as its outline.
        canvas.setBrush(sunColour());
        canvas.drawEllipse(outlined(sun));
        canvas.setPen(thinPen);
    }

    canvas.setBrush(wallColour());
    canvas.drawRect(outlined(wall));
    canvas.setBrush(roofColour());
    canvas.drawPolygon(roof());
    canvas.setBrush(doorColour());
    canvas.drawRect(outlined(door));

    canvas.setBrush(windowColour(m_time));
    canvas.drawRect(outlined(houseWindow));
    for (const QLine &bar : windowBars())
        canvas.drawLine(bar);

    // The caption on a clear background: the sky shows through.
    canvas.setFont(captionFont(PaintBox1->font()));
    canvas.setPen(captionColour(m_time));
    canvas.drawText(QRect(captionPlace, canvasSize), Qt::AlignLeft | Qt::AlignTop, caption());
}

void SceneWindow::Button1Click()
{
    m_time = other(m_time);
    Button1->setText(switchCaption(m_time));
    PaintBox1->setAccessibleName(description(m_time));
    PaintBox1->update();
}

} // namespace daynight
