// The sums window, built from its control table.
#include "Unit1.h"

#include "NextLabel.h"
#include "Subroutines.h"
#include "common/Messages.h"
#include "common/Process.h"
#include "common/Window.h"

#include <QCloseEvent>
#include <QPushButton>

namespace subroutines {

void ShowSum(qint32 a, qint32 b)
{
    // The text is assembled from both operands and their sum, so ShowSum(1, 2) reads "1 + 2 = 3".
    common::showMessage(sumText(a, b, SumOf(a, b)));
}

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    common::setupWindow(this, common::Border::Tool, QSize(219, 89));
    setWindowTitle(QStringLiteral("  Iшкi программалар"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    common::centreOnFirstShow(this);

    Button1 = new QPushButton(QStringLiteral("procedura"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(32, 24, 75, 25);
    // The buttons and the label get this window as parent, so Qt deletes them with it and the
    // destructor can stay defaulted.
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    Button2 = new QPushButton(QStringLiteral("function"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(128, 24, 75, 25);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

    Label1 = nextLabel(this, QPoint(80, 64));
    connect(Label1, &common::ClickableLabel::clicked, this, &TForm1::Label1Click);
}

TForm1::~TForm1() = default;

void TForm1::Button1Click()
{
    // Shows 3, then 307, as the results of two calls to the same procedure.
    ShowSum(1, 2);
    ShowSum(245, 62);
}

void TForm1::Button2Click()
{
    // Calls SumOf() inside the expression where ShowSum() would wrap it; the results are 3 and
    // 506.
    common::showMessage(sumText(1, 2, SumOf(1, 2)));
    common::showMessage(sumText(62, 444, SumOf(62, 444)));
}

void TForm1::Label1Click()
{
    // Null until setNextWindow() is called; a click before that does nothing.
    if (m_next)
        common::showModal(m_next);
}

void TForm1::FormClose()
{
    common::endProcessNow();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Accepted first, so the event is settled before FormClose() ends the process.
    event->accept();
    FormClose();
}

} // namespace subroutines
