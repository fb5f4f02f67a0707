// The second window of the subroutines demo: a grid of houses drawn by one
// drawing procedure called in two nested loops.
#pragma once

#include "examples/subroutines/DemoWindow.h"

class QPushButton;

namespace common {
class ClickableLabel;
class DrawingArea;
}

namespace subroutines {

class HousesWindow : public DemoWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HousesWindow)

public:
    explicit HousesWindow(QWidget *parent = nullptr);
    ~HousesWindow() override;

    // One house whose walls stand on the line y, from x to x + 60.
    void DrawHouse(int x, int y);

private:
    void Button1Click();

    common::DrawingArea *PaintBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    common::ClickableLabel *Label1 = nullptr;
};

} // namespace subroutines
