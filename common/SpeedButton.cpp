#include "common/SpeedButton.h"

#include <QKeyEvent>

namespace common {

SpeedButton::SpeedButton(QWidget *parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

SpeedButton::~SpeedButton() = default;

void SpeedButton::keyPressEvent(QKeyEvent *event)
{
    // A tool button answers Space only; a push button's Enter is expected too.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        animateClick();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

} // namespace common
