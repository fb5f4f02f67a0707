// The one edit-field maker of the example windows: a one-line field named
// as its control (such as "Edit1"), at its place in the window definition,
// tied to the label in front of it: the label's access key moves the focus
// into it and a screen reader names it by the label's text.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace common {

// maxLength 0 leaves the field's length open.
QLineEdit *makeEdit(QWidget *parent, const QString &objectName, QLabel *label, const QRect &place, int maxLength = 0);

} // namespace common
