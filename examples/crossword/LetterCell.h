// One crossword cell: a one-letter edit box that reports every character key
// it has taken, so that the window can move the focus on to the next cell of
// the word after the key has acted here.
#pragma once

#include <QLineEdit>

class QKeyEvent;

namespace crossword {

class LetterCell : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LetterCell)

public:
    explicit LetterCell(QWidget *parent);

    // Character keys are the ones that produce a character: letters, digits,
    // Backspace, Enter and Esc; Tab moves along the tab order instead, and
    // Delete, arrows and function keys produce none.
    static bool isCharacterKey(const QKeyEvent &event);

Q_SIGNALS:
    // A character key (or text committed by an input method) was pressed in
    // this cell and has already been applied to it.
    void keyPress();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};

} // namespace crossword
