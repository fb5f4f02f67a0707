#include "common/Shape.h"

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainterPath>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

namespace common {

QRegion roundRectRegion(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, right - left, bottom - top), cornerWidth / 2.0, cornerHeight / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}

QRegion ellipseRegion(int left, int top, int right, int bottom)
{
    return QRegion(QRect(left, top, right - left, bottom - top), QRegion::Ellipse);
}

void shapeWindow(QWidget *window, const QRegion &region)
{
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    window->setMask(region);
    new WindowMover(window);
    auto *close = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), window);
    close->setContext(Qt::WindowShortcut);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
}

WindowMover::WindowMover(QWidget *handle) : QObject(handle), m_handle(handle)
{
    handle->installEventFilter(this);
}

bool WindowMover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_handle)
        return false;
    QWidget *window = m_handle->window();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        m_drag = Drag::Pressed;
        m_pressPos = press->globalPosition().toPoint();
        m_grabOffset = m_pressPos - window->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        if (m_drag == Drag::None || !(move->buttons() & Qt::LeftButton))
            return false;
        const QPoint global = move->globalPosition().toPoint();
        if (m_drag == Drag::Pressed) {
            // A click is no drag: the move starts once the pointer has really
            // moved. Asked for on the press, the window system could take up
            // a move after a quick tap's release had already passed, and the
            // window would follow the pointer with no button down.
            if ((global - m_pressPos).manhattanLength() < QApplication::startDragDistance())
                return true;
            // The window system moves the window itself where it can (it
            // knows the screens' edges); elsewhere we follow the pointer.
            QWindow *handleWindow = window->windowHandle();
            m_drag = handleWindow && handleWindow->startSystemMove() ? Drag::ByWindowSystem : Drag::ByHand;
        }
        if (m_drag == Drag::ByHand)
            window->move(global - m_grabOffset);
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_drag = Drag::None;
        return false;
    default:
        return false;
    }
}

} // namespace common
