// The village scene as data: where the sky, the ground, the house, the sun or
// the moon and the stars lie and in which colours, for day and for night. The
// window paints exactly this, so a test can check the picture pixel by pixel.
#pragma once

#include <QColor>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>

namespace daynight {

// The random generator of the course's Pascal runtime (RandSeed and Random):
// with the same seed it gives the same numbers, so the stars fall where the
// student's own program puts them.
class PascalRandom
{
public:
    explicit PascalRandom(qint32 seed) : m_seed(quint32(seed)) { }
    // A number in [0, range) for range > 0; 0 otherwise.
    int next(int range);

private:
    quint32 m_seed;
};

enum class TimeOfDay { Day, Night };

// The canvas is 400 × 300. Rectangles and ellipses are given by the corners
// the course's canvas calls take: left, top inclusive, right, bottom exclusive.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
    // The pixels the shape covers, outline included.
    QRect pixels() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
};

inline constexpr QSize canvasSize{400, 300};
inline constexpr Box sky{0, 0, 400, 200};
inline constexpr Box ground{0, 200, 400, 300};
inline constexpr Box sun{300, 30, 360, 90};
inline constexpr Box moon{300, 30, 350, 80};
inline constexpr QPoint sunCentre{330, 60};
inline constexpr int sunRayLength = 50;
inline constexpr int sunPenWidth = 3;
inline constexpr Box wall{80, 130, 220, 240};
inline constexpr Box door{185, 180, 210, 240};
inline constexpr Box houseWindow{110, 160, 160, 200};
inline constexpr QPoint captionPlace{10, 10};
inline constexpr int captionPoints = 14;
inline constexpr int starCount = 80;
inline constexpr qint32 starSeed = 7;
// Stars only in the upper part of the sky, above the horizon.
inline constexpr QSize starField{400, 190};

QPolygon roof();
// The window's two bars, dividing it into four panes: the pixels they cover.
QList<QLine> windowBars();
// Eight rays from the sun's centre, one every 45°, ends rounded to pixels.
QList<QLine> sunRays();
// The stars of the night sky, the same every time.
QList<QPoint> stars();

QColor skyColour(TimeOfDay time);
QColor groundColour();
QColor sunColour();
QColor moonColour();
QColor wallColour();
QColor roofColour();
QColor doorColour();
// The window is lit at night.
QColor windowColour(TimeOfDay time);
QColor starColour();
QColor captionColour(TimeOfDay time);
QString caption();

// What the picture shows, in words, for a screen reader.
QString description(TimeOfDay time);

// The button's caption names the scene it switches to.
QString switchCaption(TimeOfDay time);

constexpr TimeOfDay other(TimeOfDay time)
{
    return time == TimeOfDay::Day ? TimeOfDay::Night : TimeOfDay::Day;
}

} // namespace daynight
