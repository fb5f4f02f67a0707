// The guest book's window (Form1): the name field with "Қосу" (the default
// button, Enter), the memo of greetings, the entry count with "Тазалау",
// and beside them, framed by a bevel, the shape and the picture.
#pragma once

#include "examples/guestbook/GuestBook.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace common {
class ShapeControl;
}

namespace guestbook {

class GuestBookWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GuestBookWindow)

public:
    explicit GuestBookWindow(QWidget *parent = nullptr);
    ~GuestBookWindow() override;

    // Adds the typed name to the memo, counts it and switches the shape's
    // colour; an empty name is reported and nothing is added.
    void Button1Click();
    // Empties the memo and the count.
    void Button2Click();
    // Turns the shape from a circle into a square and back.
    void Shape1MouseDown();

private:
    // The shape's accessible name: its colour and form in words.
    void describeShape();

    GuestBook m_book;

    QFrame *Bevel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Button2 = nullptr;
    common::ShapeControl *Shape1 = nullptr;
    QLabel *Image1 = nullptr;
};

} // namespace guestbook
