/*
 * Keeps a fill colour and paints a circle with it; a new colour only schedules the repaint.
 */
#include "examples/businesscard/CircleShape.h"

#include <QPainter>

#include <algorithm>

namespace businesscard {

CircleShape::CircleShape(QWidget *parent) : QWidget(parent) { }

CircleShape::~CircleShape() = default;

void CircleShape::setBrushColour(const QColor &colour)
{
    m_brush = colour;
    update();
}

void CircleShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_brush);
    // The circle keeps to the smaller side, centred.
    const int side = std::min(width(), height());
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    // Half the pen's width inward keeps the outline inside the widget: at 80 by 80 the ellipse
    // runs from 0.5 to 79.5.
    painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace businesscard
