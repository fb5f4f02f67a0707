/*
 * Builds a styled label at a given place and hands it back unconnected, so the caller must connect
 * its clicked signal.
 */
#include "NextLabel.h"

#include "common/Window.h"

namespace subroutines {

common::ClickableLabel *nextLabel(QWidget *parent, QPoint place)
{
    auto *label = new common::ClickableLabel(QStringLiteral("Келесi"), parent);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 19, common::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleDescription(QStringLiteral("Келесі терезе"));
    label->move(place);
    // Comes after the font and text, which determine the size; the parent owns the label.
    label->adjustSize();
    return label;
}

} // namespace subroutines
