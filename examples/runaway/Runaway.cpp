#include "examples/runaway/Runaway.h"

#include <QRandomGenerator>

#include <algorithm>
#include <limits>
#include <optional>

namespace runaway {

int nextCount(int count)
{
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

QString counterCaption(int count)
{
    return QStringLiteral("Басылды: ") + QString::number(count);
}

QString startTitle()
{
    return QStringLiteral("Қашқын батырма");
}

QString titleFor(const QString &typed)
{
    return typed.trimmed().isEmpty() ? startTitle() : typed;
}

namespace {
// How far the button's corner can go from the area's edge along one side:
// Random(room) of the lesson, 0 .. room - 1, and 0 when there is no room.
int randomOffset(int room, QRandomGenerator &random)
{
    return room > 0 ? int(random.bounded(room)) : 0;
}

// A random offset in 0 .. room - 1 outside first .. last (the offsets that
// would put the button under the pointer); nothing when no such offset exists.
std::optional<int> randomOffsetOutside(int room, int first, int last, QRandomGenerator &random)
{
    if (room <= 0)
        return std::nullopt;
    first = std::clamp(first, 0, room);
    last = std::clamp(last, first - 1, room - 1);
    const int before = first;        // 0 .. first - 1
    const int after = room - 1 - last; // last + 1 .. room - 1
    if (before + after <= 0)
        return std::nullopt;
    const int pick = int(random.bounded(before + after));
    return pick < before ? pick : last + 1 + (pick - before);
}
} // namespace

QPoint escapePosition(const QRect &area, const QSize &button, const QPoint &pointer, QRandomGenerator &random)
{
    const int roomX = area.width() - button.width();
    const int roomY = area.height() - button.height();
    int x = randomOffset(roomX, random);
    int y = randomOffset(roomY, random);
    // The offsets at which the button would cover the pointer.
    const QPoint p = pointer - area.topLeft();
    const auto coversX = [&](int offset) { return offset <= p.x() && p.x() < offset + button.width(); };
    const auto coversY = [&](int offset) { return offset <= p.y() && p.y() < offset + button.height(); };
    if (coversX(x) && coversY(y)) {
        // Move off the pointer along one side, sideways first where there is room.
        if (auto other = randomOffsetOutside(roomX, p.x() - button.width() + 1, p.x(), random))
            x = *other;
        else if (auto otherY = randomOffsetOutside(roomY, p.y() - button.height() + 1, p.y(), random))
            y = *otherY;
    }
    return area.topLeft() + QPoint(x, y);
}

QPoint keepInside(const QRect &area, const QSize &button, const QPoint &topLeft)
{
    const int x = std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.left() + area.width() - button.width()));
    const int y = std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.top() + area.height() - button.height()));
    return {x, y};
}

} // namespace runaway
