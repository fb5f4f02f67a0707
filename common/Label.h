// The one label maker of every window: a label placed at its point in the
// window definition, with its font, colour and alignment, sized to its text.
// Its accessible name stays its text, so a screen reader reads what it shows.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace common {

// Set only what differs: common::LabelLook{.font = ..., .colour = ...}.
struct LabelLook {
    std::optional<QFont> font{};         // none: the window's font
    QColor colour{};                     // invalid: the palette's text colour
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::TextFormat format = Qt::PlainText; // texts typed by students or naming "<" stay plain
    bool autoSize = true;                // size to the text now and on every setText()
    bool wordWrap = false;               // wrap the text at the label's width
};

// A label of the given object name (a control name such as "Label1") and
// text at place in parent's client area.
QLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &text, QPoint place,
                  const LabelLook &look = {});

// Sets a label's text and keeps it sized to the text when it sizes itself.
void setLabelText(QLabel *label, const QString &text);

} // namespace common
