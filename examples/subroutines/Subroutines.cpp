// The sums and the arc arithmetic. y is kept as a double, as the plotter's
// variable is; the rest is formed in long double (the x87 80-bit type with
// GCC on x86-64) up to the truncation, so that 10 · x just below a whole
// number truncates down: the canopy's right end, x = 11.999999999999577,
// lands on column 439, not 440, and the umbrella stays symmetric to the pixel.
#include "examples/subroutines/Subroutines.h"

namespace subroutines {

namespace {
using Extended = long double;

// Trunc: drops the fraction, rounding towards zero.
int truncated(Extended value)
{
    return static_cast<int>(value);
}
} // namespace

qint32 SumOf(qint32 a, qint32 b)
{
    return static_cast<qint32>(static_cast<quint32>(a) + static_cast<quint32>(b));
}

QString sumText(qint32 a, qint32 b, qint32 sum)
{
    return QStringLiteral("%1 + %2 = %3").arg(a).arg(b).arg(sum);
}

QList<ArcPoint> arcPoints(const Arc &arc)
{
    QList<ArcPoint> points;
    double x = arc.xFrom;
    do {
        const Extended shifted = Extended(x) + arc.s;
        const double y = static_cast<double>(shifted * shifted * arc.k / arc.d + arc.y0);
        const int px = truncated(10 * Extended(x)) + 320;
        const int py = truncated(-10 * Extended(y)) + 240;
        points.append({x, QPoint(px, py)});
        // The step is an extended-precision 0.01; the sum is kept as a double.
        x = static_cast<double>(Extended(x) + 0.01L);
    } while (!(x > arc.xTo));
    return points;
}

} // namespace subroutines
