#include "examples/daynight/Scene.h"

#include <cmath>
#include <numbers>

namespace daynight {

int PascalRandom::next(int range)
{
    // The runtime's linear congruential step, then the top 32 bits of
    // seed × range: the same numbers as Random(range) after RandSeed := seed.
    m_seed = m_seed * 134775813u + 1u;
    if (range <= 0)
        return 0;
    return int((quint64(m_seed) * quint64(range)) >> 32);
}

QPolygon roof()
{
    return QPolygon({QPoint(70, 130), QPoint(150, 70), QPoint(230, 130)});
}

QList<QLine> windowBars()
{
    // MoveTo(135, 160) LineTo(135, 200) and MoveTo(110, 180) LineTo(160, 180):
    // a line's end point is not drawn.
    return {QLine(135, 160, 135, 199), QLine(110, 180, 159, 180)};
}

QList<QLine> sunRays()
{
    QList<QLine> rays;
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        // Round to nearest, halves to even, as the course's Round does.
        const int dx = int(std::nearbyint(sunRayLength * std::cos(angle)));
        const int dy = int(std::nearbyint(sunRayLength * std::sin(angle)));
        rays.append(QLine(sunCentre, sunCentre + QPoint(dx, dy)));
    }
    return rays;
}

QList<QPoint> stars()
{
    PascalRandom random(starSeed);
    QList<QPoint> points;
    points.reserve(starCount);
    for (int i = 0; i < starCount; ++i) {
        // x first, then y: the order the page's call evaluates them in.
        const int x = random.next(starField.width());
        const int y = random.next(starField.height());
        points.append(QPoint(x, y));
    }
    return points;
}

QColor skyColour(TimeOfDay time)
{
    return time == TimeOfDay::Night ? QColor(0, 0, 128) : QColor(166, 202, 240);
}

QColor groundColour()
{
    return QColor(0, 128, 0);
}

QColor sunColour()
{
    return QColor(255, 255, 0);
}

QColor moonColour()
{
    return QColor(192, 192, 192);
}

QColor wallColour()
{
    return QColor(210, 140, 80);
}

QColor roofColour()
{
    return QColor(128, 0, 0);
}

QColor doorColour()
{
    return QColor(120, 70, 30);
}

QColor windowColour(TimeOfDay time)
{
    return time == TimeOfDay::Night ? QColor(255, 255, 0) : QColor(0, 255, 255);
}

QColor starColour()
{
    return QColor(255, 255, 255);
}

QColor captionColour(TimeOfDay time)
{
    return time == TimeOfDay::Night ? QColor(255, 255, 255) : QColor(0, 0, 128);
}

QString caption()
{
    return QStringLiteral("Менің үйім");
}

QString description(TimeOfDay time)
{
    return time == TimeOfDay::Night
               ? QStringLiteral("Түнгі көрініс: қараңғы аспан, жұлдыздар, ай, үйдің терезесінде шам жанып тұр")
               : QStringLiteral("Күндізгі көрініс: ашық аспан, күн, жасыл жер, үй");
}

QString switchCaption(TimeOfDay time)
{
    return time == TimeOfDay::Night ? QStringLiteral("Күн") : QStringLiteral("Түн");
}

} // namespace daynight
