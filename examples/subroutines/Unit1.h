// The first window of the subroutines demo: sums shown once by a procedure
// and once through a function, and the label that leads to the houses.
#pragma once

#include <QWidget>

class QPushButton;

namespace common {
class ClickableLabel;
}

namespace subroutines {

// The procedure of the demo: shows a + b in a message box, "1 + 2 = 3".
void ShowSum(qint32 a, qint32 b);

class TForm1 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The window "Келесi" shows modally.
    void setNextWindow(QWidget *window) { m_next = window; }

    void Button1Click();
    void Button2Click();
    void Label1Click();
    // Closing the window ends the program at once.
    void FormClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    common::ClickableLabel *Label1 = nullptr;
    QWidget *m_next = nullptr;
};

} // namespace subroutines
