/*
 * Builds labels from a look and keeps each one's self-sizing choice on the label itself, as a
 * dynamic property, so that a later setLabelText() can follow it with nothing but the QLabel
 * pointer.
 */
#include "common/Label.h"

#include <QLabel>
#include <QPalette>

namespace common {

namespace {
const char autoSizeProperty[] = "ondaskorAutoSize";
}

QLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &text, QPoint place,
                  const LabelLook &look)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(look.format);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    if (look.font)
        label->setFont(*look.font);
    if (look.colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, look.colour);
        label->setPalette(palette);
    }
    // Set before setLabelText(), which reads it back: a property not yet set reads as false, and
    // the new label would not be sized to its text.
    label->setProperty(autoSizeProperty, look.autoSize);
    label->move(place);
    setLabelText(label, text);
    return label;
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    if (label->property(autoSizeProperty).toBool())
        label->adjustSize();
}

} // namespace common
