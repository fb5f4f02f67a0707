// The first window of the subroutines demo: sums shown once by a procedure
// and once through a function, and the label that leads to the houses.
#pragma once

#include "examples/subroutines/DemoWindow.h"

class QPushButton;

namespace common {
class ClickableLabel;
}

namespace subroutines {

// The procedure of the demo: shows a + b in a message box, "1 + 2 = 3".
void ShowSum(qint32 a, qint32 b);

class SumsWindow : public DemoWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SumsWindow)

public:
    explicit SumsWindow(QWidget *parent = nullptr);
    ~SumsWindow() override;

private:
    void Button1Click();
    void Button2Click();

    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    common::ClickableLabel *Label1 = nullptr;
};

} // namespace subroutines
