// A shape control, as the course's TShape: a circle or a square, centred in
// its rectangle, filled with its brush colour and outlined by a black pen.
// On its own it only shows: a screen reader meets a picture named by its
// accessible name. Made pressable, the mouse button going down on it, Space
// once Tab has brought the focus, and a screen reader's press each emit
// pressed() (the OnMouseDown the pages teach), and a dotted frame shows the
// focus.
#pragma once

#include <QColor>
#include <QWidget>

namespace common {

enum class Figure { Circle, Square };

class ShapeControl : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShapeControl)

public:
    explicit ShapeControl(QWidget *parent = nullptr);
    ~ShapeControl() override;

    Figure figure() const { return m_figure; }
    void setFigure(Figure figure);
    QColor brushColour() const { return m_brush; }
    void setBrushColour(const QColor &colour);
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);

    bool isPressable() const { return m_pressable; }
    // Reached with Tab (a click leaves the focus where it was) and pressed
    // as a button is.
    void setPressable(bool pressable);

Q_SIGNALS:
    void pressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Figure m_figure = Figure::Circle;
    QColor m_brush = Qt::white;
    int m_penWidth = 1;
    bool m_pressable = false;
};

} // namespace common
