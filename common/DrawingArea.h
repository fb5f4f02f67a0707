// A drawing area for the plotting examples: a canvas with a black 1-pixel pen
// and a solid brush in the area's colour, drawn pixel by pixel into an image
// the size of the area. The widget paints itself from that image, so a picture
// stays when the window is covered and uncovered.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace common {

class DrawingArea : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawingArea)

public:
    explicit DrawingArea(QWidget *parent = nullptr);
    ~DrawingArea() override;

    // Sets one pixel to a colour value in the 0x00BBGGRR layout.
    void setPixel(int x, int y, quint32 colourValue);
    void setPixel(QPoint point, quint32 colourValue) { setPixel(point.x(), point.y(), colourValue); }

    // The pen's current position, as moveTo() and lineTo() leave it.
    void moveTo(int x, int y);
    QPoint penPosition() const { return m_pen; }

    // A line from the pen's position to (x, y) with the pen; the end point is
    // not drawn, and the pen moves there.
    void lineTo(int x, int y);

    // A rectangle between two corners given in any order, filled with the brush
    // and outlined with the pen. It covers the smaller coordinates and stops
    // one pixel short of the larger ones, like the end point of a line. The
    // pen's position does not change.
    void rectangle(int x1, int y1, int x2, int y2);

    // The brush: the area's colour, which it takes from its window.
    QColor brushColour() const;

    // Fills the whole area with its colour again.
    void clear();

    // What the area shows, one image pixel per area pixel.
    const QImage &image() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Follows the area's size, which a hidden widget changes without a
    // resize event; keeps what is drawn, new room takes the area's colour.
    void fitImage() const;
    // Writes one pixel if it lies inside the area; the rest is clipped.
    void plot(int x, int y, QRgb colour);
    // Asks for one repaint however many pixels change before it happens.
    void changed();

    mutable QImage m_image;
    QPoint m_pen;
    // Nothing drawn yet: a new colour of the window is taken over at once.
    bool m_blank = true;
    bool m_repaintPending = false;
};

} // namespace common
