// The business card window: the yellow circle, the name, the school and the
// hobby, "Түсін ауыстыр" for the circle's colour and "Жабу".
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace common {
class ShapeControl;
}

namespace businesscard {

class CardWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CardWindow)

public:
    explicit CardWindow(QWidget *parent = nullptr);
    ~CardWindow() override;

    // Turns the circle lime when it is yellow, yellow otherwise.
    void Button1Click();
    // Closes the card, and with it the program.
    void Button2Click();

private:
    common::ShapeControl *Shape1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
};

} // namespace businesscard
