#include "common/Button.h"

#include <QKeyEvent>
#include <QPushButton>

namespace common {

namespace {
// Outside a dialog a push button answers Space only; on the desktops the
// students know, Enter presses the focused button as well.
class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = static_cast<QPushButton *>(watched);
        if (button->autoDefault() || button->isDefault())
            return false; // the button does it itself
        button->animateClick();
        return true;
    }
};
} // namespace

QPushButton *makeButton(QWidget *parent, const QString &objectName, const QString &text, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setGeometry(place);
    button->installEventFilter(new EnterPresses(button));
    return button;
}

} // namespace common
