// Builds the greeting window from its property table and runs its button.
#include "examples/greeting/GreetingWindow.h"

#include "examples/greeting/Greeting.h"

#include "common/Button.h"
#include "common/Edit.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace greeting {

GreetingWindow::GreetingWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Сәлемдесу"));
    common::setupWindow(this, common::Border::Sizeable, {345, 209});
    common::centreOnFirstShow(this);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Атыңызды жазыңыз:"), {16, 16});

    Edit1 = common::makeEdit(this, QStringLiteral("Edit1"), Label1, {16, 34, 209, 21});

    CheckBox1 = new QCheckBox(QStringLiteral("Бас әріптермен"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(16, 64, 145, 17);

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("Сәлемдесу"), {254, 32, 75, 25});
    Button1->setDefault(true);
    // Enter presses the focused button, else the default one.
    common::pressButtonsOnEnter(this, Button1);

    // A lowered panel; the greeting label lies inside it and moves with it.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(16, 96, 313, 57);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);

    common::LabelLook greetingLook;
    greetingLook.font = common::pixelFont(QStringLiteral("MS Sans Serif"), 19, common::Bold);
    greetingLook.colour = QColor(0, 0, 255);
    greetingLook.alignment = Qt::AlignCenter;
    greetingLook.autoSize = false;
    Label2 = common::makeLabel(Panel1, QStringLiteral("Label2"), QString(), {4, 2}, greetingLook);
    Label2->resize(Panel1->width() - 8, Panel1->height() - 4);
    Label2->setWordWrap(true);

    BitBtn1 = common::makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("Жабу"), {254, 168, 75, 25});
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    setTabOrder(Edit1, CheckBox1);
    setTabOrder(CheckBox1, Button1);
    setTabOrder(Button1, BitBtn1);
    Edit1->setFocus();

    connect(Button1, &QPushButton::clicked, this, common::handler(this, &GreetingWindow::Button1Click));
    // A close button closes its window without code of its own.
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

GreetingWindow::~GreetingWindow() = default;

void GreetingWindow::Button1Click()
{
    showOnPanel(greetingText(Edit1->text(), CheckBox1->isChecked()));
}

void GreetingWindow::showOnPanel(const QString &text)
{
    const QRect room = Label2->contentsRect();
    const QFontMetrics metrics(Label2->font());
    const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
    if (needed.width() <= room.width() && needed.height() <= room.height()) {
        Label2->setText(text);
        Label2->setToolTip(QString());
        Label2->setAccessibleName(QString()); // the label's own text
        return;
    }
    // A very long name: one line cut with "…"; the field still holds it all.
    Label2->setText(metrics.elidedText(text, Qt::ElideRight, room.width()));
    common::setHint(Label2, text);
    Label2->setAccessibleName(text);
}

} // namespace greeting
