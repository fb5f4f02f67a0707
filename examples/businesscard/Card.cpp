/*
 * Compares colours with the two header constants to choose the next fill and the words for it.
 */
#include "examples/businesscard/Card.h"

namespace businesscard {

QColor nextCircleColour(const QColor &current)
{
    // rgb() reports full alpha, so a translucent yellow matches too.
    return current.rgb() == yellow ? QColor(lime) : QColor(yellow);
}

QString circleDescription(const QColor &colour)
{
    if (colour.rgb() == yellow)
        return QStringLiteral("Сары шеңбер");
    if (colour.rgb() == lime)
        return QStringLiteral("Жасыл шеңбер");
    return QStringLiteral("Шеңбер");
}

} // namespace businesscard
