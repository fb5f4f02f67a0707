// The drawing area's canvas operations, done on its image with integer
// arithmetic so that every pixel is exactly where the examples put it.
#include "common/DrawingArea.h"

#include "common/Window.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace common {

namespace {
constexpr QRgb penColour = qRgb(0, 0, 0);

// The pixels of a line, without its end point, whose major axis lies within
// [0, limit): step k of n runs along the major axis from `from` by `step`.
struct Steps {
    qint64 first;
    qint64 last;
};

Steps stepsInside(qint64 from, int step, qint64 n, qint64 limit)
{
    // Pixels beyond the area are clipped anyway; skipping them keeps a line
    // with far-away ends as cheap as one across the area.
    qint64 first = 0;
    qint64 last = n - 1;
    if (step > 0) {
        first = std::max<qint64>(first, -from);
        last = std::min<qint64>(last, limit - 1 - from);
    } else {
        first = std::max<qint64>(first, from - (limit - 1));
        last = std::min<qint64>(last, from);
    }
    return {first, last};
}

// The minor-axis offset at step k of a line with the major extent `major` and
// the minor extent `minor` (0 <= k < major, 0 <= minor <= major): k · minor /
// major rounded to the nearest pixel, a tie going away from the start.
qint64 minorOffset(qint64 k, qint64 minor, qint64 major)
{
    constexpr qint64 small = qint64(1) << 30;
    if (k < small && minor < small)
        return (2 * k * minor + major) / (2 * major);
    // Extents up to 2^33 from lines between far-away ends: k · minor would
    // overflow, so divide bit by bit, keeping k · minor = q · major + r.
    qint64 q = 0;
    qint64 r = 0;
    for (int bit = 34; bit >= 0; --bit) {
        q *= 2;
        r *= 2;
        if (r >= major) {
            ++q;
            r -= major;
        }
        if ((minor >> bit) & 1) {
            r += k;
            if (r >= major) {
                ++q;
                r -= major;
            }
        }
    }
    return q + (2 * r >= major ? 1 : 0);
}
} // namespace

DrawingArea::DrawingArea(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitImage();
}

DrawingArea::~DrawingArea() = default;

void DrawingArea::fitImage() const
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (size == m_image.size())
        return;
    QImage image(size, QImage::Format_RGB32);
    image.fill(brushColour());
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, m_image);
    }
    m_image = image;
}

const QImage &DrawingArea::image() const
{
    fitImage();
    return m_image;
}

QColor DrawingArea::brushColour() const
{
    return palette().color(backgroundRole());
}

void DrawingArea::clear()
{
    fitImage();
    m_image.fill(brushColour());
    m_blank = true;
    changed();
}

void DrawingArea::plot(int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return;
    reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = colour;
}

void DrawingArea::changed()
{
    if (!m_repaintPending) {
        m_repaintPending = true;
        update();
    }
}

void DrawingArea::setPixel(int x, int y, quint32 colourValue)
{
    fitImage();
    plot(x, y, rgbFromColourValue(colourValue));
    m_blank = false;
    changed();
}

void DrawingArea::moveTo(int x, int y)
{
    m_pen = QPoint(x, y);
}

void DrawingArea::lineTo(int x, int y)
{
    fitImage();
    const qint64 x0 = m_pen.x();
    const qint64 y0 = m_pen.y();
    const qint64 dx = qint64(x) - x0;
    const qint64 dy = qint64(y) - y0;
    m_pen = QPoint(x, y);
    if (dx == 0 && dy == 0)
        return;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const qint64 ax = dx < 0 ? -dx : dx;
    const qint64 ay = dy < 0 ? -dy : dy;
    if (ax >= ay) {
        const Steps steps = stepsInside(x0, sx, ax, m_image.width());
        for (qint64 k = steps.first; k <= steps.last; ++k) {
            const qint64 py = y0 + sy * minorOffset(k, ay, ax);
            if (py >= 0 && py < m_image.height())
                plot(int(x0 + sx * k), int(py), penColour);
        }
    } else {
        const Steps steps = stepsInside(y0, sy, ay, m_image.height());
        for (qint64 k = steps.first; k <= steps.last; ++k) {
            const qint64 px = x0 + sx * minorOffset(k, ax, ay);
            if (px >= 0 && px < m_image.width())
                plot(int(px), int(y0 + sy * k), penColour);
        }
    }
    m_blank = false;
    changed();
}

void DrawingArea::rectangle(int x1, int y1, int x2, int y2)
{
    // The outline runs along the first and the last covered row and column.
    const qint64 left = std::min(x1, x2);
    const qint64 top = std::min(y1, y2);
    const qint64 right = qint64(std::max(x1, x2)) - 1;
    const qint64 bottom = qint64(std::max(y1, y2)) - 1;
    if (right < left || bottom < top)
        return;
    fitImage();
    const QRgb brush = brushColour().rgb();
    const qint64 fromX = std::max<qint64>(left, 0);
    const qint64 toX = std::min<qint64>(right, m_image.width() - 1);
    const qint64 fromY = std::max<qint64>(top, 0);
    const qint64 toY = std::min<qint64>(bottom, m_image.height() - 1);
    for (qint64 py = fromY; py <= toY; ++py) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(int(py)));
        const bool edgeRow = py == top || py == bottom;
        for (qint64 px = fromX; px <= toX; ++px)
            line[px] = (edgeRow || px == left || px == right) ? penColour : brush;
    }
    m_blank = false;
    changed();
}

void DrawingArea::paintEvent(QPaintEvent *event)
{
    m_repaintPending = false;
    fitImage();
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, m_image, area);
}

void DrawingArea::changeEvent(QEvent *event)
{
    // A window that sets its colour after making the area still gets a blank
    // area in that colour.
    if (event->type() == QEvent::PaletteChange && m_blank) {
        fitImage();
        m_image.fill(brushColour());
    }
    QWidget::changeEvent(event);
}

} // namespace common
