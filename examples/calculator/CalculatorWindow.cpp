#include "examples/calculator/CalculatorWindow.h"

#include "common/Button.h"
#include "common/Edit.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

namespace calculator {

namespace {
// The close kind's picture, an open door, drawn here: a picture file would
// cost the start-up its image reader.
QIcon doorPicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(QColor(128, 128, 128));
    painter.drawRect(3, 1, 10, 14); // the frame
    painter.setBrush(QColor(128, 0, 0));
    painter.drawPolygon(QPolygon{{3, 1}, {8, 3}, {8, 15}, {3, 15}}); // the opened leaf
    painter.fillRect(9, 2, 4, 13, QColor(255, 255, 0)); // light through the doorway
    painter.setPen(QColor(255, 255, 0));
    painter.drawPoint(7, 9); // the handle
    return QIcon(picture);
}

} // namespace

CalculatorWindow::CalculatorWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    setWindowTitle(QStringLiteral("Калькулятор"));
    // A single fixed frame that can still be minimised.
    common::setupWindow(this, common::Border::Dialog, {360, 168});
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    common::centreOnFirstShow(this);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Бірінші сан:"), {16, 20});
    Edit1 = common::makeEdit(this, QStringLiteral("Edit1"), Label1, {104, 16, 121, 21});
    Label2 = common::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Екінші сан:"), {16, 52});
    Edit2 = common::makeEdit(this, QStringLiteral("Edit2"), Label2, {104, 48, 121, 21});

    // The four operations: 40 wide, 12-point captions, off until both
    // numbers are there. Each button is tied to its operation here, so the
    // shared handler never looks at captions.
    const struct {
        QPushButton *&button;
        const char *name;
        const char *caption;
        Operation operation;
        QString spoken;
    } operations[] = {
        {Button1, "Button1", "+", Operation::Add, QStringLiteral("қосу")},
        {Button2, "Button2", "-", Operation::Subtract, QStringLiteral("азайту")},
        {Button3, "Button3", "*", Operation::Multiply, QStringLiteral("көбейту")},
        {Button4, "Button4", "/", Operation::Divide, QStringLiteral("бөлу")},
    };
    int left = 44;
    for (const auto &row : operations) {
        row.button = common::makeButton(this, QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                                        {left, 84, 40, 28});
        row.button->setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 16));
        row.button->setAccessibleDescription(row.spoken);
        row.button->setEnabled(false);
        const Operation operation = row.operation;
        connect(row.button, &QPushButton::clicked, this,
                [this, operation] { common::guarded([&] { Button1Click(operation); }); });
        left += 47;
    }

    common::LabelLook result;
    result.font = common::pixelFont(QStringLiteral("MS Sans Serif"), 19, common::Bold);
    Label3 = common::makeLabel(this, QStringLiteral("Label3"), emptyResultText(), {16, 128}, result);

    Button5 = common::makeButton(this, QStringLiteral("Button5"), QStringLiteral("&Тазалау"), {248, 16, 97, 25});
    connect(Button5, &QPushButton::clicked, this, common::handler(this, &CalculatorWindow::Button5Click));
    // Cancel = True: Esc anywhere in the window presses it.
    auto *cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cancel, &QShortcut::activated, Button5, &QPushButton::click);

    BitBtn1 = common::makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("Жабу"), {248, 48, 97, 25});
    BitBtn1->setIcon(doorPicture());
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    for (QLineEdit *edit : {Edit1, Edit2})
        connect(edit, &QLineEdit::textChanged, this, common::handler(this, &CalculatorWindow::Edit1Change));
    Edit1->setFocus();
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::Button1Click(Operation operation)
{
    const QLocale locale;
    // The fields keep what was typed whatever goes wrong, so the student
    // sees the number the message speaks of.
    const Outcome first = readNumber(Edit1->text(), Field::First, locale);
    if (!first.ok()) {
        report(first.error);
        return;
    }
    const Outcome second = readNumber(Edit2->text(), Field::Second, locale);
    if (!second.ok()) {
        report(second.error);
        return;
    }
    const Outcome result = calculate(first.value, second.value, operation);
    if (!result.ok()) {
        report(result.error);
        return;
    }
    common::setLabelText(Label3, resultText(result.value, locale));
}

void CalculatorWindow::report(const QString &message)
{
    common::showMessage(message, this);
    activateWindow(); // the message box has no owner to hand the focus back to
}

void CalculatorWindow::Edit1Change()
{
    const bool both = !Edit1->text().isEmpty() && !Edit2->text().isEmpty();
    for (QPushButton *button : {Button1, Button2, Button3, Button4})
        button->setEnabled(both);
}

void CalculatorWindow::Button5Click()
{
    Edit1->clear(); // the fields' change handler turns the operations off
    Edit2->clear();
    common::setLabelText(Label3, emptyResultText());
    Edit1->setFocus();
}

} // namespace calculator
