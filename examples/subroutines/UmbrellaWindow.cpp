// The umbrella window, built from its control table.
#include "examples/subroutines/UmbrellaWindow.h"

#include "examples/subroutines/Subroutines.h"
#include "common/Button.h"
#include "common/DrawingArea.h"
#include "common/Window.h"

#include <QPushButton>

namespace subroutines {

// No "Келесi" label is made here, so nothing in this window raises nextRequested.
UmbrellaWindow::UmbrellaWindow(QWidget *parent)
    : DemoWindow(QStringLiteral("Form3"), QSize(490, 407), QStringLiteral("       У=х*х функциясы графигi"), parent)
{
    // Set before the drawing area is made, which takes the window's colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(common::rgbFromColourValue(16776176)));
    setPalette(palette);
    // Has Qt fill the window with the palette's Window colour set above.
    setAutoFillBackground(true);

    PaintBox1 = new common::DrawingArea(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(8, 8, 465, 361);
    PaintBox1->setAccessibleName(QStringLiteral("Қолшатыр"));

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("Зонтик"), {200, 376, 75, 25});
    connect(Button1, &QPushButton::clicked, this, &UmbrellaWindow::Button1Click);
}

UmbrellaWindow::~UmbrellaWindow() = default;

void UmbrellaWindow::DrawParabola(double xFrom, double xTo, double k, double s, double d, double y0)
{
    // The braces fill an Arc by position, so the arguments must keep the order of its fields.
    // Points are set one by one, not joined by lines; x advances a tenth of a pixel per step, so
    // neighbouring points often share a pixel.
    for (const ArcPoint &point : arcPoints({xFrom, xTo, k, s, d, y0}))
        PaintBox1->setPixel(point.pixel, umbrellaColour);
}

void UmbrellaWindow::Button1Click()
{
    // Each table entry is one curve. The first starts at x = -12, where y = -144 / 18 + 12 = 4,
    // which is pixel (200, 200).
    for (const Arc &arc : umbrella)
        DrawParabola(arc.xFrom, arc.xTo, arc.k, arc.s, arc.d, arc.y0);
}

} // namespace subroutines
