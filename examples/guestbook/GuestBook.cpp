/*
 * Keeps the list of greetings and works out the texts and shape states that follow from it. The
 * functions outside the class hold no state: the caller passes in the current colour or figure and
 * stores the one it gets back.
 */
#include "examples/guestbook/GuestBook.h"

namespace guestbook {

namespace {
const QColor red(255, 0, 0);  // clRed
const QColor lime(0, 255, 0); // clLime
} // namespace

std::optional<QString> GuestBook::add(const QString &typedName)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    // Only the trimmed name is stored, so "  Айгерім " gives "Сәлем, Айгерім!".
    m_lines.append(QStringLiteral("Сәлем, %1!").arg(name));
    return m_lines.last();
}

QString entryCountText(int count)
{
    return QStringLiteral("Жазбалар: %1").arg(count);
}

QString emptyNameMessage()
{
    return QStringLiteral("Алдымен атыңызды жазыңыз.");
}

QColor nextColour(const QColor &colour)
{
    // Any colour other than exact red turns red, so a shape that starts red is lime after the
    // first guest and red after the second.
    return colour == red ? lime : red;
}

Figure otherFigure(Figure figure)
{
    return figure == Figure::Circle ? Figure::Square : Figure::Circle;
}

QString figureDescription(Figure figure, const QColor &colour)
{
    // Every colour but red is called "Жасыл", so a third colour would need its own word here.
    const QString colourName = colour == red ? QStringLiteral("Қызыл") : QStringLiteral("Жасыл");
    return colourName + (figure == Figure::Circle ? QStringLiteral(" дөңгелек") : QStringLiteral(" шаршы"));
}

} // namespace guestbook
