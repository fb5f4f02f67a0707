#include "common/ShapeControl.h"

#include "common/FocusFrame.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace common {

namespace {
// A picture, or a button whose press does what the mouse button going down
// does; named by the control's accessible name (what it shows, in words).
class AccessibleShape : public QAccessibleWidget
{
public:
    explicit AccessibleShape(ShapeControl *shape) : QAccessibleWidget(shape) { }

    // Asked each time: the control may be made pressable after a screen
    // reader first met it.
    QAccessible::Role role() const override
    {
        return shape()->isPressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        if (shape()->isPressable())
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && shape()->isPressable() && shape()->isEnabled())
            Q_EMIT shape()->pressed();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    ShapeControl *shape() const { return static_cast<ShapeControl *>(widget()); }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("common::ShapeControl") && object->isWidgetType())
        return new AccessibleShape(static_cast<ShapeControl *>(object));
    return nullptr;
}
} // namespace

ShapeControl::ShapeControl(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
}

ShapeControl::~ShapeControl() = default;

void ShapeControl::setFigure(Figure figure)
{
    m_figure = figure;
    update();
}

void ShapeControl::setBrushColour(const QColor &colour)
{
    m_brush = colour;
    update();
}

void ShapeControl::setPenWidth(int width)
{
    m_penWidth = width;
    update();
}

void ShapeControl::setPressable(bool pressable)
{
    if (pressable == m_pressable)
        return;
    m_pressable = pressable;
    setFocusPolicy(pressable ? Qt::TabFocus : Qt::NoFocus);
    if (pressable)
        addFocusFrame(this);
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, m_penWidth));
    painter.setBrush(m_brush);
    // The largest square that fits, centred, with the outline inside it.
    const qreal side = std::min(width(), height()) - m_penWidth;
    const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (m_figure == Figure::Circle)
        painter.drawEllipse(square);
    else
        painter.drawRect(square);
}

void ShapeControl::mousePressEvent(QMouseEvent *event)
{
    if (!m_pressable || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT pressed();
}

void ShapeControl::keyPressEvent(QKeyEvent *event)
{
    // Space as on a button: once, however long it is held.
    if (m_pressable && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            Q_EMIT pressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace common
