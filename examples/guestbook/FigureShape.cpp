#include "examples/guestbook/FigureShape.h"

#include "common/FocusFrame.h"

#include <QPainter>

namespace guestbook {

namespace {
constexpr int penWidth = 2;
}

FigureShape::FigureShape(QWidget *parent) : QAbstractButton(parent)
{
    // Reached with Tab and pressed with Space, a dotted frame around it
    // while it has the focus; a mouse click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    common::addFocusFrame(this);
    describe();
}

FigureShape::~FigureShape() = default;

void FigureShape::setFigure(Figure figure)
{
    m_figure = figure;
    describe();
    update();
}

void FigureShape::setBrushColour(const QColor &colour)
{
    m_brush = colour;
    describe();
    update();
}

void FigureShape::describe()
{
    setAccessibleName(figureDescription(m_figure, m_brush));
}

void FigureShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, penWidth));
    painter.setBrush(m_brush);
    // The largest square that fits, centred, with the outline inside it.
    const int side = std::min(width(), height()) - penWidth;
    const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (m_figure == Figure::Circle)
        painter.drawEllipse(square);
    else
        painter.drawRect(square);
}

} // namespace guestbook
