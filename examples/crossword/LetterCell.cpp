#include "examples/crossword/LetterCell.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace crossword {

LetterCell::LetterCell(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(1);
}

bool LetterCell::isCharacterKey(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab || event.key() == Qt::Key_Delete
        || text == QLatin1String("\x7f"))
        return false;
    // Alt with a letter is a menu accelerator, not typing; AltGr (which some
    // systems report as Ctrl+Alt) still types.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return !(modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier));
}

void LetterCell::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
    if (isCharacterKey(*event))
        Q_EMIT keyPress();
}

void LetterCell::inputMethodEvent(QInputMethodEvent *event)
{
    // Letters typed through an input method or a compose sequence arrive here
    // rather than as key presses; they move the focus on just the same.
    QLineEdit::inputMethodEvent(event);
    if (!event->commitString().isEmpty())
        Q_EMIT keyPress();
}

} // namespace crossword
