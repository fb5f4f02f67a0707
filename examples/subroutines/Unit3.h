// The third window of the subroutines demo: an umbrella drawn from six
// parabola arcs by one parameterised plotting procedure.
#pragma once

#include <QWidget>

class QPushButton;

namespace common {
class DrawingArea;
}

namespace subroutines {

class TForm3 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)

public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    // Plots y = (x + s)² · k / d + y0 from xFrom until x passes xTo.
    void DrawParabola(double xFrom, double xTo, double k, double s, double d, double y0);

    void Button1Click();
    // Closing the window ends the program at once.
    void FormClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    common::DrawingArea *PaintBox1 = nullptr;
    QPushButton *Button1 = nullptr;
};

} // namespace subroutines
