// Counts the paint events a widget gets: how often a drawing is repainted,
// for the tests that want one repaint for many pixels and for the curves
// benchmark's repaints per tick.
#pragma once

#include <QEvent>
#include <QObject>

namespace testsupport {

class PaintCounter : public QObject
{
public:
    // Counts the paints of widget from now on.
    explicit PaintCounter(QObject *widget = nullptr)
    {
        if (widget)
            widget->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace testsupport
