// The clickable "Келесi" label.
#include "ClickableLabel.h"

#include "common/Window.h"

#include <QMouseEvent>

namespace subroutines {

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { }

ClickableLabel::~ClickableLabel() = default;

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // Assigned on every press, so pressing another button while the left one is held cancels the
    // click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the label drops the click, as with a push button.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // Emitted last, with the flag already cleared: a slot may open another window or even delete
    // the label, since no member is touched afterwards.
    if (click)
        Q_EMIT clicked();
}

ClickableLabel *nextLabel(QWidget *parent, QPoint place)
{
    auto *label = new ClickableLabel(QStringLiteral("Келесi"), parent);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 19, common::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleDescription(QStringLiteral("Келесі терезе"));
    label->move(place);
    // Sized after the text and font are set, because both decide the size. The parent owns the
    // label; the caller connects clicked.
    label->adjustSize();
    return label;
}

} // namespace subroutines
