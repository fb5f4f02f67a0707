// Builds the date-and-time window. Times and dates are written in the
// system's locale; nothing updates by itself.
#include "Unit1.h"

#include "DateTimeFormats.h"

#include "common/Window.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace clockdate {

namespace {
// A label that sizes itself to its text, placed at its left and top.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, QPoint at, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(at);
    // Has to come after setFont, because the size is computed from the text in the current font. A
    // label created with empty text gets next to no width here, so whoever sets its text later
    // must call adjustSize again.
    label->adjustSize();
    return label;
}

// Changes the colour QLabel draws plain text with. It edits a copy of the widget's palette and
// sets that back, so the other colour roles keep their values.
void setTextColour(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
} // namespace

// Places the children by hand, without a layout, so nothing resizes them when their text changes.
// They are parented to the form, which deletes them.
TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("  TdataTime идентификаторы "));
    common::setupWindow(this, common::Border::Tool, {262, 221});
    common::centreOnFirstShow(this);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    const QFont caption = common::pixelFont(QStringLiteral("Times New Roman"), 16);
    const QFont result = common::pixelFont(QStringLiteral("MS Sans Serif"), 16, common::Bold);

    TntLabel2 = makeLabel(this, QStringLiteral("TntLabel2"), QStringLiteral("Күн және уақыт типтері"), {40, 8}, caption);

    Button1 = new QPushButton(QStringLiteral("Time"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(16, 32, 61, 20);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    Button2 = new QPushButton(QStringLiteral("Date"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(120, 32, 61, 20);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

    // Empty until "Time" is clicked; the accessible name says what the label is for even while it
    // shows nothing.
    Label1 = makeLabel(this, QStringLiteral("Label1"), QString(), {18, 63}, result);
    Label1->setAccessibleName(QStringLiteral("Уақыт"));
    setTextColour(Label1, QColor(255, 0, 0));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(120, 59, 105, 21);
    Edit1->setAccessibleName(QStringLiteral("Бүгінгі күн"));

    TntLabel1 = makeLabel(this, QStringLiteral("TntLabel1"), QStringLiteral("Күнтізбек"), {24, 112}, caption);

    Label2 = makeLabel(this, QStringLiteral("Label2"), QString(), {104, 114}, result);
    Label2->setAccessibleName(QStringLiteral("Таңдалған күн"));
    setTextColour(Label2, QColor(0, 128, 0));

    DateTimePicker1 = new QDateTimeEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setGeometry(24, 138, 206, 21);
    DateTimePicker1->setCalendarPopup(true);
    // The locale is read once, at construction, whereas the handlers build a fresh QLocale on each
    // call.
    DateTimePicker1->setDisplayFormat(shortDateFormat(QLocale()));
    DateTimePicker1->setDateTime(QDateTime(QDate(2010, 4, 19), QTime(23, 37, 8)));
    DateTimePicker1->setAccessibleName(TntLabel1->text());
    // The caption has no "&" in it, so the buddy link ties it to the picker without creating a
    // shortcut key.
    TntLabel1->setBuddy(DateTimePicker1);
    // Connected after the initial value is set: only the student's change counts.
    connect(DateTimePicker1, &QDateTimeEdit::dateChanged, this, &TForm1::DateTimePicker1Change);

    // Tab order is built link by link, each pair starting where the one before ended: Button1,
    // Button2, Edit1, DateTimePicker1.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Edit1);
    setTabOrder(Edit1, DateTimePicker1);
    Button1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::Button1Click()
{
    Label1->setText(timeText(QTime::currentTime(), QLocale()));
    // No layout manages the label, so it would keep the tiny size computed for its empty text and
    // cut the time off.
    Label1->adjustSize();
}

void TForm1::Button2Click()
{
    // No size adjustment is needed here: the field has a fixed geometry and scrolls a text that is
    // too long.
    Edit1->setText(dateText(QDate::currentDate(), QLocale()));
}

void TForm1::DateTimePicker1Change()
{
    Label2->setText(dateText(DateTimePicker1->date(), QLocale()));
    // Refits the label to each new date, since in a format with month or day names the width
    // changes from one date to the next.
    Label2->adjustSize();
}

} // namespace clockdate
