/*
 * Renders an SVG resource into a pixmap of the label's size in physical pixels, so the label needs
 * its final geometry before the call.
 */
#include "shell/SvgPicture.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace shell {

void setSvgPicture(QLabel *label, const QString &resource)
{
    const qreal ratio = label->devicePixelRatioF();
    QImage image(label->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(resource).render(&painter);
    painter.end();
    QPixmap picture = QPixmap::fromImage(image);
    // At ratio 2 a 33 × 28 label gets a 66 × 56 image, shown at 33 × 28.
    picture.setDevicePixelRatio(ratio);
    label->setPixmap(picture);
}

} // namespace shell
