// Builds the converter's window and runs its button: the factor comes from the
// selected country, the weight from the typed text in the system's locale.
#include "examples/weightcase/ConverterWindow.h"

#include "examples/weightcase/Conversions.h"

#include "common/Button.h"
#include "common/Edit.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace weightcase {

ConverterWindow::ConverterWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    setWindowTitle(QStringLiteral(" Case операторы "));
    common::setupWindow(this, common::Border::Tool, {317, 256});
    common::centreOnFirstShow(this);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    TntLabel1 = common::makeLabel(this, QStringLiteral("TntLabel1"), QStringLiteral(" Мемлекетті тандаңыз"), {114, 4},
                                  {.font = common::pixelFont(QStringLiteral("Times New Roman"), 15)});

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(112, 24, 153, 97);
    ListBox1->addItems(countryNames());
    ListBox1->setToolTip(QStringLiteral("Прокручивая спиок, выберите страну"));
    ListBox1->setToolTipDuration(2500);
    ListBox1->setAccessibleName(QStringLiteral("Мемлекеттер"));

    Label3 = common::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Мемлекеттер "), {8, 56},
                               {.font = common::pixelFont(QStringLiteral("Times New Roman"), 16)});

    Label2 = common::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Фунтты енгiз"), {8, 168});

    Edit1 = common::makeEdit(this, QStringLiteral("Edit1"), Label2, {88, 168, 121, 21});

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("Есепте "), {216, 168, 75, 25});
    // The conversion error is reported at the handler: it never unwinds
    // through Qt's signal code.
    connect(Button1, &QPushButton::clicked, this, common::handler(this, &ConverterWindow::Button1Click));

    // Its name is the result it shows; a screen reader gets the role word
    // from the description.
    Label4 = common::makeLabel(this, QStringLiteral("Label4"), QString(), {19, 205});
    Label4->setAccessibleDescription(QStringLiteral("Нәтиже"));

    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, ListBox1);
    Edit1->setFocus();

    FormCreate();
}

ConverterWindow::~ConverterWindow() = default;

void ConverterWindow::FormCreate()
{
    ListBox1->setCurrentRow(0);
}

void ConverterWindow::Button1Click()
{
    const std::optional<double> factor = poundFactor(ListBox1->currentRow());
    if (!factor)
        return;
    const QLocale locale;
    const double kilograms = *factor * textToNumber(Edit1->text(), locale);
    common::setLabelText(Label4, Edit1->text() + QStringLiteral(" фунт. - ") + formatFixed(kilograms, locale)
                                     + QStringLiteral(" кг."));
}

} // namespace weightcase
