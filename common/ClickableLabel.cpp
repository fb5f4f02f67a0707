#include "common/ClickableLabel.h"

#include "common/FocusFrame.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace common {

namespace {
// What a screen reader meets: a link named by its text (or by its accessible
// name, for a picture), whose press does what a click does. A plain label
// would be read but could never be activated.
class AccessibleClickableLabel : public QAccessibleWidget
{
public:
    explicit AccessibleClickableLabel(ClickableLabel *label) : QAccessibleWidget(label, QAccessible::Link) { }

    QString text(QAccessible::Text t) const override
    {
        QString result = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && result.isEmpty())
            result = static_cast<ClickableLabel *>(widget())->text();
        return result;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && widget()->isEnabled())
            Q_EMIT static_cast<ClickableLabel *>(widget())->clicked();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("common::ClickableLabel") && object->isWidgetType())
        return new AccessibleClickableLabel(static_cast<ClickableLabel *>(object));
    return nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}
} // namespace

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent)
{
    installAccessibleFactory();
    // A click leaves the focus where it was; only the keyboard brings it
    // here, and a frame then shows it.
    setFocusPolicy(Qt::TabFocus);
    addFocusFrame(this);
}

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent) : ClickableLabel(parent)
{
    setText(text);
}

ClickableLabel::~ClickableLabel() = default;

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            Q_EMIT clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

} // namespace common
