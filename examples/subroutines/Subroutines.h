// What the subroutines demo computes without a window: the sums its
// procedure and function show, and the pixels of one parabola arc of the
// umbrella with the arcs it is drawn from.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <array>

namespace subroutines {

// The function of the demo: a + b, wrapping around as 32-bit integers do.
qint32 SumOf(qint32 a, qint32 b);

// The text of a sum's message box, "%d + %d = %d".
QString sumText(qint32 a, qint32 b, qint32 sum);

// One call of the parabola plotter: y = (x + s)² · k / d + y0 for x from
// xFrom, in steps of 0.01, until x passes xTo.
struct Arc {
    double xFrom;
    double xTo;
    double k;
    double s;
    double d;
    double y0;
};

// The umbrella: canopy top, the rim's middle, left and right scallops, and
// the outer and inner line of the handle's hook, in the order they are drawn.
inline constexpr std::array<Arc, 6> umbrella{{
    {-12, 12, -1, 0, 18, 12},
    {-4, 4, -1, 0, 6, 6},
    {-12, -4, -1, 8, 8, 6},
    {4, 12, -1, -8, 8, 6},
    {-4, -0.3, 2, 3, 1, -9},
    {-4, 0.2, 1.5, 3, 1, -10},
}};

// The colour value (0x00BBGGRR) of the umbrella's pixels: red 4, nearly black.
constexpr quint32 umbrellaColour = 4;

// One plotted point: x and the pixel it gives.
struct ArcPoint {
    double x;
    QPoint pixel;
};

// The pixels of one arc, ten to a unit, the origin at pixel (320, 240) and y
// growing upwards. The first point is drawn even when xFrom is past xTo.
QList<ArcPoint> arcPoints(const Arc &arc);

} // namespace subroutines
