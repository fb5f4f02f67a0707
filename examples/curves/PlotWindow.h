// The plotter's only window: a drawing area split into four quadrants by two
// axes, and four one-second timers that each plot one curve.
#pragma once

#include "examples/curves/Curves.h"

#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

namespace common {
class DrawingArea;
}

namespace curves {

class PlotWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlotWindow)

public:
    explicit PlotWindow(QWidget *parent = nullptr);
    ~PlotWindow() override;

    // Draws the axes and starts the timers that are not running yet.
    void SpeedButton1Click();
    // Each plots its whole curve over what is there.
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

private:
    common::DrawingArea *PaintBox1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *TntLabel1 = nullptr;
    QLabel *TntLabel2 = nullptr;
    QLabel *Label1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;
    QTimer *Timer4 = nullptr;

    // The curves never change: each is worked out at its first tick and
    // plotted again from these points at every tick.
    QList<CurvePoint> m_spiral;
    QList<CurvePoint> m_sineWave;
    QList<CurvePoint> m_rose;
    QList<CurvePoint> m_parabola;
};

} // namespace curves
