// The second window of the subroutines demo: a grid of houses drawn by one
// drawing procedure called in two nested loops.
#pragma once

#include <QWidget>

class QPushButton;

namespace common {
class ClickableLabel;
class DrawingArea;
}

namespace subroutines {

class TForm2 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2)

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // The window "Келесi" shows modally.
    void setNextWindow(QWidget *window) { m_next = window; }

    // One house whose walls stand on the line y, from x to x + 60.
    void DrawHouse(int x, int y);

    void Button1Click();
    void Label1Click();
    // Closing the window ends the program at once.
    void FormClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    common::DrawingArea *PaintBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    common::ClickableLabel *Label1 = nullptr;
    QWidget *m_next = nullptr;
};

} // namespace subroutines
