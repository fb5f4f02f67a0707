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

// Enter in the window, wherever the focused control does not use it itself,
// presses the focused push button, else the default one (none: nothing), as
// on the desktop the windows are modelled on.
void pressButtonsOnEnter(QWidget *window, QPushButton *defaultButton);

} // namespace common
