#include "Shape.h"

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
        // The window system moves the window itself where it can (it knows
        // the screens' edges); elsewhere we follow the pointer by hand.
        QWindow *handleWindow = window->windowHandle();
        m_movingByHand = !(handleWindow && handleWindow->startSystemMove());
        m_grabOffset = press->globalPosition().toPoint() - window->pos();
        return true;
    }
    case QEvent::MouseMove:
        if (m_movingByHand && (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
            window->move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_grabOffset);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        m_movingByHand = false;
        return false;
    default:
        return false;
    }
}

} // namespace common
