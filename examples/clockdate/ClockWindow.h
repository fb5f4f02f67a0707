// The date-and-time window: "Time" and "Date" write the current time and
// date, and the calendar drop-down writes the picked date to a green label.
#pragma once

#include <QWidget>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace clockdate {

class ClockWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClockWindow)

public:
    explicit ClockWindow(QWidget *parent = nullptr);
    ~ClockWindow() override;

private:
    // The current time into Label1 in the locale's long time format.
    void Button1Click();
    // Today's date into Edit1 in the locale's short date format.
    void Button2Click();
    // The picked date into Label2; runs only when the student changes it.
    void DateTimePicker1Change();

    QLabel *TntLabel2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *TntLabel1 = nullptr;
    QLabel *Label2 = nullptr;
    QDateTimeEdit *DateTimePicker1 = nullptr;
};

} // namespace clockdate
