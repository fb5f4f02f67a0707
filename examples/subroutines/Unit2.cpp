// The houses window, built from its control table.
#include "Unit2.h"

#include "NextLabel.h"
#include "common/DrawingArea.h"
#include "common/Process.h"
#include "common/Window.h"

#include <QCloseEvent>
#include <QPushButton>

namespace subroutines {

TForm2::TForm2(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    common::setupWindow(this, common::Border::Tool, QSize(615, 367));
    setWindowTitle(QStringLiteral("     Iшкi программалар"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    common::centreOnFirstShow(this);

    PaintBox1 = new common::DrawingArea(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(8, 8, 601, 321);
    PaintBox1->setAccessibleName(QStringLiteral("Үйлер"));

    Button1 = new QPushButton(QStringLiteral("domik"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(32, 336, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    Label1 = nextLabel(this, QPoint(528, 336));
    connect(Label1, &common::ClickableLabel::clicked, this, &TForm2::Label1Click);
}

TForm2::~TForm2() = default;

// y grows downwards, so the house rises from y to y - 50. DrawHouse(80, 80) gives walls from (80,
// 80) up to (140, 40) and a roof peak at (110, 30).
void TForm2::DrawHouse(int x, int y)
{
    // The walls, the roof, the window.
    PaintBox1->rectangle(x, y, x + 60, y - 40);
    // The roof is one connected path: each lineTo() starts where the previous call ended, so the
    // order of these three calls matters.
    PaintBox1->moveTo(x, y - 40);
    PaintBox1->lineTo(x + 30, y - 50);
    PaintBox1->lineTo(x + 60, y - 40);
    // Centred in the walls: 22 pixels from either side and 9 from top and bottom.
    PaintBox1->rectangle(x + 22, y - 31, x + 38, y - 9);
}

void TForm2::Button1Click()
{
    // Steps of 80 leave a gap of 20 pixels between walls 60 wide; the columns start at x = 80, 160
    // and so on to 480.
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 5; ++j)
            DrawHouse(80 * i, 80 * j);
}

void TForm2::Label1Click()
{
    // Without a next window the click is ignored.
    if (m_next)
        common::showModal(m_next);
}

void TForm2::FormClose()
{
    common::endProcessNow();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    event->accept();
    FormClose();
}

} // namespace subroutines
