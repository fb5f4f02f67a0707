// The four curves of the plotter as lists of pixels, computed without any
// window: each is a counted floating-point loop whose parameter accumulates
// as a double. The products are formed at extended precision, as long double
// (the x87 80-bit type with GCC on x86-64), and truncated from there: a
// product just below a whole number then gives the pixel before it, which
// fixes where each curve's points fall (the sine wave spans columns 355 to 605).
#pragma once

#include <QList>
#include <QPoint>

namespace curves {

// One plotted point: the loop parameter and the pixel of the drawing area.
struct CurvePoint {
    double t;
    QPoint pixel;
};

// Colour values of the plotted pixels (0x00BBGGRR): red 4 and red 2, both
// nearly black.
constexpr quint32 spiralColour = 4;
constexpr quint32 sineColour = 2;
constexpr quint32 roseColour = 4;
constexpr quint32 parabolaColour = 2;

// The loop step: 0.01 as an extended-precision constant, the sum kept as a
// double.
double nextStep(double t);

// Spiral centred on (160, 120): t from 0 while t <= 30, r = 3t.
QList<CurvePoint> spiral();

// Sine wave centred on (480, 120), ten pixels to a unit: t from -4π while
// t < 4π, the bound held in extended precision.
QList<CurvePoint> sineWave();

// Twenty-petal rose centred on (480, 360): t from 0 while t <= 30,
// r = 100 cos 10t.
QList<CurvePoint> rose();

// Parabola y = -7t² with its vertex at (160, 450): t from -5 while t < 5.
QList<CurvePoint> parabola();

} // namespace curves
