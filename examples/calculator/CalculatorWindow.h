// The calculator's window (Form1): two number fields, the four operation
// buttons with one shared handler, the result label, "Тазалау" (Esc) and the
// bitmap button "Жабу".
#pragma once

#include "examples/calculator/Calculator.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace calculator {

class CalculatorWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalculatorWindow)

public:
    explicit CalculatorWindow(QWidget *parent = nullptr);
    ~CalculatorWindow() override;

    // The handler of all four operation buttons; each button passes its own
    // operation. Bad input or an impossible result is reported in a message
    // box and the fields keep their text.
    void Button1Click(Operation operation);
    // Enables the operations while both fields hold text (both fields' OnChange).
    void Edit1Change();
    // Empties both fields and the result; Esc presses it too.
    void Button5Click();

private:
    void report(const QString &message);

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};

} // namespace calculator
