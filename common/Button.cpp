/*
 * Makes named push buttons, and lets Enter press one through an event filter that belongs to the
 * window.
 */
#include "common/Button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace common {

QPushButton *makeButton(QWidget *parent, const QString &objectName, const QString &text, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setGeometry(place);
    return button;
}

namespace {
// Sees the key presses that reach the window: those its controls left unused.
class EnterPresser : public QObject
{
public:
    EnterPresser(QWidget *window, QPushButton *defaultButton) : QObject(window), m_defaultButton(defaultButton)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key, Key_Enter the keypad's.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        auto *window = static_cast<QWidget *>(watched);
        auto *focused = qobject_cast<QPushButton *>(window->focusWidget());
        // With the focus in a text field the cast gives null, so the default button is taken, as
        // it is when the focused button is disabled.
        QPushButton *button = focused && focused->isEnabled() ? focused : m_defaultButton.data();
        // click() would press a hidden button too.
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        // Keeps the window's own key handling from acting on the same Enter.
        return true;
    }

private:
    // Becomes null when the button is deleted, so Enter then finds no default.
    QPointer<QPushButton> m_defaultButton;
};
} // namespace

void pressButtonsOnEnter(QWidget *window, QPushButton *defaultButton)
{
    new EnterPresser(window, defaultButton);
}

} // namespace common
