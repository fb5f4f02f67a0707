// The guest book without its window: which names it takes, the greeting line
// each one adds, the entry count the label shows, and the shape's colour and
// form as they change.
#pragma once

#include "common/ShapeControl.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace guestbook {

class GuestBook
{
public:
    // Adds a guest and returns the line for the memo ("Сәлем, Айгерім!"); a
    // name of blanks only adds nothing. Blanks around the name are dropped.
    std::optional<QString> add(const QString &typedName);
    void clear() { m_lines.clear(); }

    const QStringList &lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }

private:
    QStringList m_lines;
};

// "Жазбалар: <count>", the label under the memo.
QString entryCountText(int count);

// The message for an empty name.
QString emptyNameMessage();

// Red after lime and lime after red: each new guest switches the colour.
QColor nextColour(const QColor &colour);

// The shape's forms are those of the shape control.
using common::Figure;

// A click on the shape turns a circle into a square and back.
Figure otherFigure(Figure figure);

// What the shape shows in words, for a screen reader ("Қызыл дөңгелек").
QString figureDescription(Figure figure, const QColor &colour);

} // namespace guestbook
