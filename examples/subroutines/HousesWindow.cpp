// The houses window, built from its control table.
#include "examples/subroutines/HousesWindow.h"

#include "common/Button.h"
#include "common/DrawingArea.h"

#include <QPushButton>

namespace subroutines {

// The base constructor has already set up the window, so only the controls are added here.
HousesWindow::HousesWindow(QWidget *parent)
    : DemoWindow(QStringLiteral("Form2"), QSize(615, 367), QStringLiteral("     Iшкi программалар"), parent)
{
    PaintBox1 = new common::DrawingArea(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(8, 8, 601, 321);
    PaintBox1->setAccessibleName(QStringLiteral("Үйлер"));

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("domik"), {32, 336, 75, 25});
    connect(Button1, &QPushButton::clicked, this, &HousesWindow::Button1Click);

    // The label arrives with its click already connected by the base class.
    Label1 = makeNextLabel(QPoint(528, 336));
}

HousesWindow::~HousesWindow() = default;

// y grows downwards, so the house rises by subtracting from y: DrawHouse(80, 80) puts the walls
// between (80, 80) and (140, 40) and the roof's peak at (110, 30).
void HousesWindow::DrawHouse(int x, int y)
{
    // The walls, the roof, the window.
    PaintBox1->rectangle(x, y, x + 60, y - 40);
    // moveTo sets the starting point; each lineTo then continues from the end of the previous
    // line.
    PaintBox1->moveTo(x, y - 40);
    PaintBox1->lineTo(x + 30, y - 50);
    PaintBox1->lineTo(x + 60, y - 40);
    PaintBox1->rectangle(x + 22, y - 31, x + 38, y - 9);
}

void HousesWindow::Button1Click()
{
    // i picks the column and j the row. A step of 80 leaves 20 pixels between walls 60 wide; the
    // last column runs from 480 to 540.
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 5; ++j)
            DrawHouse(80 * i, 80 * j);
}

} // namespace subroutines
