// The umbrella window, built from its control table.
#include "Unit3.h"

#include "Subroutines.h"
#include "common/DrawingArea.h"
#include "common/Process.h"
#include "common/Window.h"

#include <QCloseEvent>
#include <QPushButton>

namespace subroutines {

TForm3::TForm3(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    common::setupWindow(this, common::Border::Tool, QSize(490, 407));
    setWindowTitle(QStringLiteral("       У=х*х функциясы графигi"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    // Set before the drawing area is made, which takes the window's colour.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(common::rgbFromColourValue(16776176)));
    setPalette(palette);
    // Has Qt fill the window with the palette's Window colour before anything is painted on it.
    setAutoFillBackground(true);
    common::centreOnFirstShow(this);

    PaintBox1 = new common::DrawingArea(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(8, 8, 465, 361);
    PaintBox1->setAccessibleName(QStringLiteral("Қолшатыр"));

    Button1 = new QPushButton(QStringLiteral("Зонтик"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(200, 376, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

TForm3::~TForm3() = default;

// arcPoints() does the arithmetic and yields points that already carry pixel positions; this
// method just sets those pixels in the umbrella's colour, without joining them by lines.
void TForm3::DrawParabola(double xFrom, double xTo, double k, double s, double d, double y0)
{
    // The six doubles are matched by position, so two swapped values would still compile and draw
    // a different curve.
    for (const ArcPoint &point : arcPoints({xFrom, xTo, k, s, d, y0}))
        PaintBox1->setPixel(point.pixel, umbrellaColour);
}

void TForm3::Button1Click()
{
    // The shape lives in the umbrella table: changing an arc means changing its entry, not this
    // loop.
    for (const Arc &arc : umbrella)
        DrawParabola(arc.xFrom, arc.xTo, arc.k, arc.s, arc.d, arc.y0);
}

void TForm3::FormClose()
{
    common::endProcessNow();
}

void TForm3::closeEvent(QCloseEvent *event)
{
    // FormClose() comes last because it ends the process, and code placed after it could not be
    // relied on to run.
    event->accept();
    FormClose();
}

} // namespace subroutines
