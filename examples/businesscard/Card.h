// The card's rule, apart from the window: the circle's colour after a press
// of "Түсін ауыстыр", and the words a screen reader says for it.
#pragma once

#include <QColor>
#include <QString>

namespace businesscard {

inline constexpr QRgb yellow = qRgb(255, 255, 0);
inline constexpr QRgb lime = qRgb(0, 255, 0);

// Yellow turns lime; lime, and any other colour, turns yellow.
QColor nextCircleColour(const QColor &current);

// "Сары шеңбер", "Жасыл шеңбер", or "Шеңбер" for another colour.
QString circleDescription(const QColor &colour);

} // namespace businesscard
