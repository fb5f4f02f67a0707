// The one push-button maker of the example windows: a button named as its
// control (such as "Button1") with its caption, at its place and size in the
// window definition. Its accessible name is its caption; Enter presses it
// when it has the focus, as Space does.
#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace common {

QPushButton *makeButton(QWidget *parent, const QString &objectName, const QString &text, const QRect &place);

} // namespace common
