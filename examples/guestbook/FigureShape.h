// Shape1: a circle or a square with a 2-pixel black outline, filled with its
// brush colour and centred in its rectangle. It reacts to the mouse button
// going down, and a screen reader's press does the same; its accessible name
// says what it shows.
#pragma once

#include "examples/guestbook/GuestBook.h"

#include <QAbstractButton>
#include <QColor>

namespace guestbook {

class FigureShape : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FigureShape)

public:
    explicit FigureShape(QWidget *parent = nullptr);
    ~FigureShape() override;

    Figure figure() const { return m_figure; }
    void setFigure(Figure figure);
    QColor brushColour() const { return m_brush; }
    void setBrushColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    Figure m_figure = Figure::Circle;
    QColor m_brush = Qt::white;
};

} // namespace guestbook
