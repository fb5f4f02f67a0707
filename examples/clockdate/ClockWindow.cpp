// Builds the date-and-time window. Times and dates are written in the
// system's locale; nothing updates by itself.
#include "examples/clockdate/ClockWindow.h"

#include "examples/clockdate/DateTimeFormats.h"

#include "common/Button.h"
#include "common/Label.h"
#include "common/Window.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace clockdate {

// Creates the child widgets at fixed pixel positions with this window as parent, so Qt deletes
// them along with it. Both result labels start empty and are filled by the handlers below.
ClockWindow::ClockWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    setWindowTitle(QStringLiteral("  TdataTime идентификаторы "));
    common::setupWindow(this, common::Border::Tool, {262, 221});
    common::centreOnFirstShow(this);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    const QFont caption = common::pixelFont(QStringLiteral("Times New Roman"), 16);
    const QFont result = common::pixelFont(QStringLiteral("MS Sans Serif"), 16, common::Bold);

    TntLabel2 = common::makeLabel(this, QStringLiteral("TntLabel2"), QStringLiteral("Күн және уақыт типтері"), {40, 8},
                                  {.font = caption});

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("Time"), {16, 32, 61, 20});
    connect(Button1, &QPushButton::clicked, this, &ClockWindow::Button1Click);

    Button2 = common::makeButton(this, QStringLiteral("Button2"), QStringLiteral("Date"), {120, 32, 61, 20});
    connect(Button2, &QPushButton::clicked, this, &ClockWindow::Button2Click);

    // The result labels are named by what they show; their role word is
    // the description.
    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QString(), {18, 63},
                               {.font = result, .colour = QColor(255, 0, 0)});
    Label1->setAccessibleDescription(QStringLiteral("Уақыт"));

    // An ordinary editable field: whatever is typed here stays until the next click on "Date"
    // replaces it, and no handler reads it back.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(120, 59, 105, 21);
    Edit1->setAccessibleName(QStringLiteral("Бүгінгі күн"));

    TntLabel1 = common::makeLabel(this, QStringLiteral("TntLabel1"), QStringLiteral("Күнтізбек"), {24, 112},
                                  {.font = caption});

    Label2 = common::makeLabel(this, QStringLiteral("Label2"), QString(), {104, 114},
                               {.font = result, .colour = QColor(0, 128, 0)});
    Label2->setAccessibleDescription(QStringLiteral("Таңдалған күн"));

    DateTimePicker1 = new QDateTimeEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setGeometry(24, 138, 206, 21);
    DateTimePicker1->setCalendarPopup(true);
    // The same format function serves dateText, so the picker and Label2 write a date alike: where
    // the locale gives "dd.MM.yy", both show 19.04.2010. The format has date fields only, so the
    // time of day set below does not appear.
    DateTimePicker1->setDisplayFormat(shortDateFormat(QLocale()));
    // dateChanged fires only when the date differs from the current one, so picking 19 April 2010
    // first leaves Label2 empty.
    DateTimePicker1->setDateTime(QDateTime(QDate(2010, 4, 19), QTime(23, 37, 8)));
    DateTimePicker1->setAccessibleName(TntLabel1->text());
    TntLabel1->setBuddy(DateTimePicker1);
    // Connected after the initial value is set: only the student's change counts.
    connect(DateTimePicker1, &QDateTimeEdit::dateChanged, this, &ClockWindow::DateTimePicker1Change);

    // Each call places its second widget right after its first, so the pairs must be chained in
    // this order.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Edit1);
    setTabOrder(Edit1, DateTimePicker1);
    Button1->setFocus();
}

ClockWindow::~ClockWindow() = default;

void ClockWindow::Button1Click()
{
    // The clock is read once per click. With the format "HH:mm:ss", five past two in the afternoon
    // reads "14:05:00" and stays so until the next click.
    common::setLabelText(Label1, timeText(QTime::currentTime(), QLocale()));
}

void ClockWindow::Button2Click()
{
    Edit1->setText(dateText(QDate::currentDate(), QLocale()));
}

// Reads the date back from the picker instead of taking the signal's argument. It also runs when
// the date is typed or stepped with the arrow keys, not just when it is picked in the calendar.
void ClockWindow::DateTimePicker1Change()
{
    common::setLabelText(Label2, dateText(DateTimePicker1->date(), QLocale()));
}

} // namespace clockdate
