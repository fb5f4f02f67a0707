// Builds the card from its property table: a white fixed window in the
// centre of the screen without a maximise box, and its two buttons.
#include "examples/businesscard/CardWindow.h"

#include "examples/businesscard/Card.h"

#include "common/Button.h"
#include "common/Label.h"
#include "common/ShapeControl.h"
#include "common/Window.h"

#include <QLabel>
#include <QPushButton>

namespace businesscard {

CardWindow::CardWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    setWindowTitle(QStringLiteral("Визит карточкасы"));
    // Width 420 and Height 260 are the outer size of a single-border window.
    common::setupWindow(this, common::Border::Dialog, common::clientFromOuter({420, 260}, common::Border::Dialog));
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    common::centreOnFirstShow(this);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    Shape1 = new common::ShapeControl(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(16, 16, 80, 80);
    Shape1->setBrushColour(QColor(yellow));
    Shape1->setAccessibleName(circleDescription(Shape1->brushColour()));

    common::LabelLook nameLook;
    nameLook.font = common::pixelFont(QStringLiteral("MS Sans Serif"), 21, common::Bold);
    nameLook.colour = QColor(0, 0, 128);
    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Гауһар Өтебаева"), {112, 16},
                               nameLook);

    common::LabelLook textLook;
    textLook.font = common::pixelFont(QStringLiteral("MS Sans Serif"), 15);
    Label2 = common::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Шымкент, №12 мектеп, 9 «Ә» сынып"),
                               {112, 52}, textLook);

    // Fixed size and word wrap: the hobby runs over several lines.
    textLook.autoSize = false;
    textLook.alignment = Qt::AlignLeft | Qt::AlignTop;
    Label3 = common::makeLabel(this, QStringLiteral("Label3"),
                               QStringLiteral("Домбыра тартып, жаңа күйлер үйренемін. Бос уақытта шахмат ойнап, "
                                              "ғылыми кітаптар оқығанды ұнатамын."),
                               {112, 80}, textLook);
    Label3->setWordWrap(true);
    Label3->resize(281, 80);

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("Түсін ауыстыр"), {112, 184, 105, 25});
    common::setHint(Button1, QStringLiteral("Шеңбердің түсін ауыстырады"));
    Button2 = common::makeButton(this, QStringLiteral("Button2"), QStringLiteral("Жабу"), {318, 184, 75, 25});
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &CardWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &CardWindow::Button2Click);
}

CardWindow::~CardWindow() = default;

void CardWindow::Button1Click()
{
    Shape1->setBrushColour(nextCircleColour(Shape1->brushColour()));
    Shape1->setAccessibleName(circleDescription(Shape1->brushColour()));
}

void CardWindow::Button2Click()
{
    close();
}

} // namespace businesscard
