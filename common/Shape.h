// Shaped windows: regions built as the window definitions give them (rounded
// rectangles and ellipses in window coordinates, right and bottom edges
// excluded) and the behaviour a frameless window needs to stay usable.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRegion>

class QWidget;

namespace common {

// The rounded rectangle from (left, top) to (right, bottom), exclusive, whose
// corners are quarters of an ellipse of cornerWidth × cornerHeight.
QRegion roundRectRegion(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);

// The ellipse inscribed in (left, top) – (right, bottom), exclusive.
QRegion ellipseRegion(int left, int top, int right, int bottom);

// Makes a window frameless and cut to the region: only the region is drawn and
// receives input. The window can still be moved by dragging it where no
// control takes the mouse, and Alt+F4 closes it even without a window manager.
void shapeWindow(QWidget *window, const QRegion &region);

// Moves a frameless window while it is dragged by its background; installed
// by shapeWindow(), usable on its own for other drag handles.
class WindowMover : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowMover)

public:
    // Drags on handle move handle's window.
    explicit WindowMover(QWidget *handle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_handle;
    enum class Drag { None, Pressed, ByWindowSystem, ByHand };
    Drag m_drag = Drag::None;
    QPoint m_pressPos;
    QPoint m_grabOffset;
};

} // namespace common
