// A dotted focus frame for a control whose own drawing shows no keyboard
// focus: an empty list, a list drawn without a frame, a clickable caption,
// a drawn shape. The frame lies over the control while it has the focus
// and is gone otherwise, so the mouse look stays as it was.
#pragma once

class QWidget;

namespace common {

// Shows the frame over the control whenever it has the keyboard focus.
void addFocusFrame(QWidget *control);

} // namespace common
