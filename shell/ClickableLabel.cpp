/*
 * Turns a left press and release inside a label into clicked(), and paints SVG resources into
 * labels.
 */
#include "ClickableLabel.h"

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace shell {

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label cancels the click, as with a button.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void setSvgPicture(QLabel *label, const QString &resource)
{
    // The image is made in device pixels to stay sharp: a 100 × 20 label at ratio 1.5 gets 150 ×
    // 30.
    const qreal ratio = label->devicePixelRatioF();
    QImage image(label->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(resource).render(&painter);
    painter.end();
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(ratio);
    label->setPixmap(picture);
}

} // namespace shell
