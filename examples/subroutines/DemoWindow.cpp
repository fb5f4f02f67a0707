/*
 * Gives a derived window its name, size, caption and font, and handles the two ways out of it. A
 * derived constructor may call makeNextLabel, whose label passes its click through Label1Click to
 * nextRequested; whoever connects that signal decides what opens next. Closing goes from
 * closeEvent to FormClose, which ends the process.
 */
#include "examples/subroutines/DemoWindow.h"

#include "common/Button.h"
#include "common/ClickableLabel.h"
#include "common/Process.h"
#include "common/Window.h"

#include <QCloseEvent>

namespace subroutines {

DemoWindow::DemoWindow(const QString &objectName, QSize clientSize, const QString &caption, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    common::setupWindow(this, common::Border::Tool, clientSize);
    setWindowTitle(caption);
    // Child widgets inherit this font unless they set their own, as the label in makeNextLabel
    // does.
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    common::centreOnFirstShow(this);
}

DemoWindow::~DemoWindow() = default;

void DemoWindow::FormClose()
{
    common::endProcessNow();
}

common::ClickableLabel *DemoWindow::makeNextLabel(QPoint place)
{
    auto *label = new common::ClickableLabel(QStringLiteral("Келесi"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 19, common::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleDescription(QStringLiteral("Келесі терезе"));
    label->move(place);
    label->adjustSize();
    // Connected here, so a derived window only has to choose the place.
    connect(label, &common::ClickableLabel::clicked, this, &DemoWindow::Label1Click);
    return label;
}

void DemoWindow::Label1Click()
{
    Q_EMIT nextRequested();
}

void DemoWindow::closeEvent(QCloseEvent *event)
{
    // Accepted before FormClose, which is not expected to return.
    event->accept();
    FormClose();
}

} // namespace subroutines
