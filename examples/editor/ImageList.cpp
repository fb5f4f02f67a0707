// Small pictures in the plain, flat manner of the classic tool bars.
#include "examples/editor/ImageList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace editor {

namespace {
constexpr int side = 16;

QPixmap blank()
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon newSheet()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    // A sheet with its top right corner folded down.
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(9.5, 1.5);
    sheet.lineTo(12.5, 4.5);
    sheet.lineTo(12.5, 14.5);
    sheet.lineTo(3.5, 14.5);
    sheet.closeSubpath();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)});
    return QIcon(pixmap);
}

QIcon boldLetter()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("B"));
    return QIcon(pixmap);
}

QIcon exitDoor()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    // A door frame, the door standing open, and an arrow leaving through it.
    painter.setPen(Qt::black);
    painter.setBrush(QColor(128, 64, 0));
    painter.drawRect(1, 1, 8, 14);
    painter.setBrush(QColor(255, 255, 192));
    painter.drawPolygon(QPolygon{QPoint(1, 1), QPoint(6, 3), QPoint(6, 15), QPoint(1, 15)});
    painter.setPen(QPen(QColor(0, 128, 0), 2));
    painter.drawLine(8, 8, 14, 8);
    painter.drawLine(11, 5, 14, 8);
    painter.drawLine(11, 11, 14, 8);
    return QIcon(pixmap);
}
} // namespace

QList<QIcon> imageList()
{
    return {newSheet(), boldLetter(), exitDoor()};
}

} // namespace editor
