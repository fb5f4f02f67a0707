// The scene's window: a drawing area that paints the village, by day or by
// night, every time it is painted, and the button that switches the two.
#pragma once

#include "examples/daynight/Scene.h"

#include <QWidget>

class QPainter;
class QPushButton;

namespace daynight {

class SceneWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SceneWindow)

public:
    explicit SceneWindow(QWidget *parent = nullptr);
    ~SceneWindow() override;

    TimeOfDay timeOfDay() const { return m_time; }

    // Paints the whole scene from the current time of day: the picture is
    // never kept anywhere, so covering or minimising the window loses nothing.
    void PaintBox1Paint(QPainter &canvas) const;
    // Switches day and night, renames the button and asks for a repaint.
    void Button1Click();

private:
    QWidget *PaintBox1 = nullptr;
    QPushButton *Button1 = nullptr;

    // The page's Night variable: the program starts by day.
    TimeOfDay m_time = TimeOfDay::Day;
};

} // namespace daynight
