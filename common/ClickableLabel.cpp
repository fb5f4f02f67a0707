#include "ClickableLabel.h"

#include <QMouseEvent>

namespace common {

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent) { }

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { }

ClickableLabel::~ClickableLabel() = default;

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

} // namespace common
