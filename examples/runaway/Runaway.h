// The runaway game's rules, apart from the window: the counter's caption,
// the window title from the field, and where the runaway button goes.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QRandomGenerator;

namespace runaway {

// The count after one more press; it stops at the largest int instead of
// wrapping round to a negative number.
int nextCount(int count);

// "Басылды: <count>".
QString counterCaption(int count);

// The window's title before anything is typed.
QString startTitle();

// The title for the field's text: the text as typed, or startTitle() when the
// field is empty or blank, so the window never loses its name.
QString titleFor(const QString &typed);

// A new top-left corner for a button of that size: random, with the whole
// button inside area, and not under the pointer wherever the area leaves
// room for that. An area narrower or lower than the button puts it at the
// area's left or top edge.
QPoint escapePosition(const QRect &area, const QSize &button, const QPoint &pointer, QRandomGenerator &random);

// The nearest top-left corner to topLeft that keeps the button inside area
// (after the window was made smaller); the area's top-left corner when the
// button does not fit.
QPoint keepInside(const QRect &area, const QSize &button, const QPoint &topLeft);

} // namespace runaway
