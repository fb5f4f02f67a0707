// The frame is a child widget of its own, transparent to the mouse, raised
// over the control's children (a list's viewport) and sized with it.
#include "common/FocusFrame.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace common {

namespace {
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QWidget *control) : QWidget(control)
    {
        setObjectName(QStringLiteral("qt_focusframe"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
            setGeometry(control->rect());
            setVisible(control->hasFocus());
            raise();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(parentWidget());
        option.rect = rect().adjusted(1, 1, -1, -1);
        // Drawn as the style draws a focused button's frame, whatever started the focus.
        option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        option.backgroundColor = parentWidget()->palette().color(parentWidget()->backgroundRole());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, parentWidget());
    }
};
} // namespace

void addFocusFrame(QWidget *control)
{
    new FocusFrame(control);
}

} // namespace common
