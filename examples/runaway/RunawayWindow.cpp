// Builds the runaway game's window and wires its four events: creation,
// the counter's click, the runaway button's mouse move and the field's change.
#include "examples/runaway/RunawayWindow.h"

#include "examples/runaway/Runaway.h"

#include "common/Button.h"
#include "common/Edit.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>

namespace runaway {

namespace {
// The gap between the field and the escape area (8 on the page too).
constexpr int escapeGap = 8;
} // namespace

RunawayWindow::RunawayWindow(QWidget *parent) : QWidget(parent), m_random(QRandomGenerator::global())
{
    setObjectName(QStringLiteral("Form1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    setWindowTitle(startTitle());
    // Width 480 and Height 360 are the outer size of a sizeable window.
    common::setupWindow(this, common::Border::Sizeable,
                        common::clientFromOuter({480, 360}, common::Border::Sizeable));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    // Created in the page's order, which is also the tab order. The other
    // controls share the top of the window; the runaway button runs below
    // them, so it never hides under the field placed after it.
    common::LabelLook counterLook;
    counterLook.font = common::pixelFont(QStringLiteral("MS Sans Serif"), 19);
    Label1 = common::makeLabel(this, QStringLiteral("Label1"), counterCaption(0), {16, 12}, counterLook);
    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("Бас мені!"), {16, 44, 75, 25});
    Button2 = common::makeButton(this, QStringLiteral("Button2"), QStringLiteral("Ұстап көр!"), {192, 200, 75, 25});
    Label2 = common::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Терезенің атауы:"), {112, 50});
    Edit1 = common::makeEdit(this, QStringLiteral("Edit1"), Label2, {208, 46, 121, 21});

    // The window can be made smaller, but not so small that the controls at
    // the top or the runaway button no longer fit.
    setMinimumSize(Edit1->geometry().right() + 1 + 16, escapeArea().top() + 3 * Button2->height());

    // Tab follows the layout: the field beside the counter's button, then the
    // button that runs away.
    setTabOrder(Button1, Edit1);
    setTabOrder(Edit1, Button2);

    connect(Button1, &QPushButton::clicked, this, &RunawayWindow::Button1Click);
    connect(Edit1, &QLineEdit::textChanged, this, &RunawayWindow::Edit1Change);
    // Mouse moves over the button arrive without a pressed mouse button too.
    Button2->setMouseTracking(true);
    Button2->installEventFilter(this);

    common::guarded([this] { FormCreate(); });
}

RunawayWindow::~RunawayWindow() = default;

QRect RunawayWindow::escapeArea() const
{
    const int top = Edit1->y() + Edit1->height() + escapeGap;
    return {0, top, width(), std::max(0, height() - top)};
}

void RunawayWindow::FormCreate()
{
    Count = 0;
}

void RunawayWindow::Button1Click()
{
    Count = nextCount(Count);
    common::setLabelText(Label1, counterCaption(Count));
}

void RunawayWindow::Button2MouseMove(QPoint pointer)
{
    Button2->move(escapePosition(escapeArea(), Button2->size(), pointer, *m_random));
}

void RunawayWindow::Edit1Change()
{
    setWindowTitle(titleFor(Edit1->text()));
}

bool RunawayWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Button2 && event->type() == QEvent::MouseMove) {
        const QPoint pointer = Button2->mapToParent(static_cast<QMouseEvent *>(event)->position().toPoint());
        Button2MouseMove(pointer);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void RunawayWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A smaller window brings the button back inside instead of cutting it.
    Button2->move(keepInside(escapeArea(), Button2->size(), Button2->pos()));
}

} // namespace runaway
