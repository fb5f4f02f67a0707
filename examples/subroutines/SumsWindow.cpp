// The sums window, built from its control table.
#include "examples/subroutines/SumsWindow.h"

#include "examples/subroutines/Subroutines.h"
#include "common/Button.h"
#include "common/Messages.h"

#include <QPushButton>

namespace subroutines {

// Needs no window state: SumOf computes the result, sumText formats it with both operands, and
// nothing is returned to the caller.
void ShowSum(qint32 a, qint32 b)
{
    common::showMessage(sumText(a, b, SumOf(a, b)));
}

SumsWindow::SumsWindow(QWidget *parent)
    : DemoWindow(QStringLiteral("Form1"), QSize(219, 89), QStringLiteral("  Iшкi программалар"), parent)
{
    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("procedura"), {32, 24, 75, 25});
    connect(Button1, &QPushButton::clicked, this, &SumsWindow::Button1Click);

    Button2 = common::makeButton(this, QStringLiteral("Button2"), QStringLiteral("function"), {128, 24, 75, 25});
    connect(Button2, &QPushButton::clicked, this, &SumsWindow::Button2Click);

    // makeNextLabel also connects the click, which leaves this window as nextRequested.
    Label1 = makeNextLabel(QPoint(80, 64));
}

SumsWindow::~SumsWindow() = default;

void SumsWindow::Button1Click()
{
    // Shows 3, then 307, each in its own message.
    ShowSum(1, 2);
    ShowSum(245, 62);
}

void SumsWindow::Button2Click()
{
    // Here the caller takes the function's result and shows it itself, where ShowSum does both.
    // The sums are 3 and 506.
    common::showMessage(sumText(1, 2, SumOf(1, 2)));
    common::showMessage(sumText(62, 444, SumOf(62, 444)));
}

} // namespace subroutines
