// The curve loops. Where the plotter keeps a value in a double variable (the
// parameter, the radius, sin t, t²) the value is rounded to double here too;
// every other product stays long double up to the truncation, so that a
// product landing just below a whole number is truncated as it was there.
#include "examples/curves/Curves.h"

#include <cmath>
#include <numbers>

namespace curves {

namespace {
// Trunc: drops the fraction, rounding towards zero.
int truncated(long double value)
{
    return static_cast<int>(value);
}

using Extended = long double;
} // namespace

double nextStep(double t)
{
    return static_cast<double>(Extended(t) + 0.01L);
}

QList<CurvePoint> spiral()
{
    QList<CurvePoint> points;
    points.reserve(3000);
    for (double t = 0; t <= 30; t = nextStep(t)) {
        const double r = 3 * t;
        const int x = truncated(std::cos(Extended(t)) * r) + 160;
        const int y = truncated(std::sin(Extended(t)) * r) + 120;
        points.append({t, QPoint(x, y)});
    }
    return points;
}

QList<CurvePoint> sineWave()
{
    constexpr double from = -4 * std::numbers::pi;
    constexpr Extended to = 4 * std::numbers::pi_v<Extended>;
    QList<CurvePoint> points;
    points.reserve(2514);
    for (double t = from; t < to; t = nextStep(t)) {
        const double sine = static_cast<double>(std::sin(Extended(t)));
        const int x = truncated(10 * Extended(t)) + 480;
        const int y = truncated(-10 * Extended(sine)) + 120;
        points.append({t, QPoint(x, y)});
    }
    return points;
}

QList<CurvePoint> rose()
{
    QList<CurvePoint> points;
    points.reserve(3000);
    for (double t = 0; t <= 30; t = nextStep(t)) {
        const double r = static_cast<double>(100 * std::cos(10 * Extended(t)));
        const int x = truncated(std::cos(Extended(t)) * r) + 480;
        const int y = truncated(std::sin(Extended(t)) * r) + 360;
        points.append({t, QPoint(x, y)});
    }
    return points;
}

QList<CurvePoint> parabola()
{
    QList<CurvePoint> points;
    points.reserve(1001);
    for (double t = -5; t < 5; t = nextStep(t)) {
        const double square = static_cast<double>(Extended(t) * t);
        const int x = truncated(7 * Extended(t)) + 160;
        const int y = truncated(-7 * Extended(square)) + 450;
        points.append({t, QPoint(x, y)});
    }
    return points;
}

} // namespace curves
