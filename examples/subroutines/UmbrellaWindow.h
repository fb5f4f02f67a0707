// The third window of the subroutines demo: an umbrella drawn from six
// parabola arcs by one parameterised plotting procedure.
#pragma once

#include "examples/subroutines/DemoWindow.h"

class QPushButton;

namespace common {
class DrawingArea;
}

namespace subroutines {

class UmbrellaWindow : public DemoWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UmbrellaWindow)

public:
    explicit UmbrellaWindow(QWidget *parent = nullptr);
    ~UmbrellaWindow() override;

    // Plots y = (x + s)² · k / d + y0 from xFrom until x passes xTo.
    void DrawParabola(double xFrom, double xTo, double k, double s, double d, double y0);

private:
    void Button1Click();

    common::DrawingArea *PaintBox1 = nullptr;
    QPushButton *Button1 = nullptr;
};

} // namespace subroutines
