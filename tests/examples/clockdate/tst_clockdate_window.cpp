// The date-and-time window as a student uses it: "Time" and "Date" write the
// current time and date when pressed and only then; the green label stays
// empty until the student changes the date in the picker.
#include "examples/clockdate/DateTimeFormats.h"
#include "examples/clockdate/ClockWindow.h"

#include "common/Application.h"
#include "tests/support/WindowTesting.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// Clicks where a student would: on whatever child lies at that point.
void clickAt(QWidget *widget, QPoint at)
{
    QWidget *target = widget->childAt(at);
    // childAt() gives null where no child covers the point. The picker's text lies in a child line
    // edit, but its drop-down arrow is painted by the picker itself, so a click there goes to the
    // widget passed in.
    if (!target)
        target = widget;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(widget, at));
}
} // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so no test
// sees a label or date left by another.
class TestClockdateWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void timeOnlyWhenPressed();
    void dateReplacesTypedText();
    void pickerTypedChange_data();
    void pickerTypedChange();
    void pickerCalendarChange();

private:
    // Searches the window open at the moment, so a pointer from here is dead once openWindow() or
    // cleanup() has replaced or destroyed that window.
    template<typename T>
    T *control(const char *name) const
    {
        return testsupport::control<T>(m_form.get(), name);
    }
    void openWindow(const QLocale &locale);

    std::unique_ptr<clockdate::ClockWindow> m_form;
};

void TestClockdateWindow::openWindow(const QLocale &locale)
{
    // The old window goes first, and the new one is built only after the default locale is set,
    // because widgets take their locale from that default when they are created.
    m_form.reset();
    QLocale::setDefault(locale);
    m_form = std::make_unique<clockdate::ClockWindow>();
    m_form->show();
    m_form->activateWindow();
    // Without an active window there is no focus widget, and the Tab checks in startState() depend
    // on one.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestClockdateWindow::init()
{
    openWindow(QLocale(QLocale::Kazakh, QLocale::Kazakhstan));
}

void TestClockdateWindow::cleanup()
{
    m_form.reset();
}

void TestClockdateWindow::startState()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("  TdataTime идентификаторы "));
    QCOMPARE(control<QLabel>("TntLabel2")->text(), QStringLiteral("Күн және уақыт типтері"));
    QCOMPARE(control<QLabel>("TntLabel1")->text(), QStringLiteral("Күнтізбек"));
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Time"));
    QCOMPARE(control<QPushButton>("Button2")->text(), QStringLiteral("Date"));
    QVERIFY(control<QLabel>("Label1")->text().isEmpty());
    QVERIFY(control<QLabel>("Label2")->text().isEmpty());
    QVERIFY(control<QLineEdit>("Edit1")->text().isEmpty());

    auto *picker = control<QDateTimeEdit>("DateTimePicker1");
    QVERIFY(picker->calendarPopup());
    // The picker starts at a fixed moment, not at the present one; its text below shows only the
    // date part of it.
    QCOMPARE(picker->dateTime(), QDateTime(QDate(2010, 4, 19), QTime(23, 37, 8)));
    QCOMPARE(picker->text(), QStringLiteral("19.04.2010"));

    QTRY_VERIFY(control<QPushButton>("Button1")->hasFocus());
    for (const char *next : {"Button2", "Edit1", "DateTimePicker1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Waits until the focus has arrived, because the next Tab goes to whichever widget holds
        // it then.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }

    // Pressing the buttons leaves the picker's label alone.
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
    QVERIFY(control<QLabel>("Label2")->text().isEmpty());
}

void TestClockdateWindow::timeOnlyWhenPressed()
{
    const QLocale locale;
    auto *label = control<QLabel>("Label1");
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    const QString first = label->text();
    const QTime shown = locale.toTime(first, clockdate::longTimeFormat(locale));
    QVERIFY2(shown.isValid(), qPrintable(first));
    // Up to two seconds may pass between press and check. The second half covers midnight:
    // 23:59:59 on the label and 00:00:01 on the clock give 1 - 86399 = -86398, which is below
    // -86000.
    QVERIFY(qAbs(shown.secsTo(QTime::currentTime())) <= 2 || shown.secsTo(QTime::currentTime()) < -86000);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A label narrower than its size hint would cut the text off.
    QVERIFY(label->width() >= label->sizeHint().width());

    // The clock moves on; the label waits for the next press.
    QTRY_VERIFY_WITH_TIMEOUT(clockdate::timeText(QTime::currentTime(), locale) != first, 3000);
    QCOMPARE(label->text(), first);
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    QVERIFY(label->text() != first);
}

void TestClockdateWindow::dateReplacesTypedText()
{
    auto *edit = control<QLineEdit>("Edit1");
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    // The date is taken before and after the press, and either is accepted, so a run across
    // midnight does not fail.
    const QString before = clockdate::dateText(QDate::currentDate(), QLocale());
    QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
    const QString after = clockdate::dateText(QDate::currentDate(), QLocale());
    QVERIFY2(edit->text() == before || edit->text() == after, qPrintable(edit->text()));
    // Day and month need two digits and the year four: 05.04.2010 fits, 5.4.2010 does not.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$")).match(edit->text()).hasMatch());
}

void TestClockdateWindow::pickerTypedChange_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("afterUp");

    QTest::newRow("Kazakh: day first") << "kk_KZ" << "19.04.2010" << "20.04.2010";
    QTest::newRow("Russian: day first") << "ru_RU" << "19.04.2010" << "20.04.2010";
    // The same key gives another result here, because the first field is the month: 4 becomes 5,
    // and the day stays 19.
    QTest::newRow("American: month first") << "en_US" << "4/19/2010" << "5/19/2010";
}

void TestClockdateWindow::pickerTypedChange()
{
    QFETCH(QString, locale);
    QFETCH(QString, atStart);
    QFETCH(QString, afterUp);
    // Replaces the Kazakh window from init(); the controls must be looked up after this.
    openWindow(QLocale(locale));
    auto *picker = control<QDateTimeEdit>("DateTimePicker1");
    auto *label = control<QLabel>("Label2");
    QCOMPARE(picker->text(), atStart);
    QVERIFY(label->text().isEmpty());

    // Into the first field of the date, one step up.
    clickAt(picker, QPoint(6, picker->height() / 2));
    QTest::keyClick(picker, Qt::Key_Up);
    QCOMPARE(picker->text(), afterUp);
    QCOMPARE(label->text(), afterUp);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QVERIFY(label->width() >= label->sizeHint().width());
}

void TestClockdateWindow::pickerCalendarChange()
{
    auto *picker = control<QDateTimeEdit>("DateTimePicker1");
    auto *label = control<QLabel>("Label2");
    // The drop-down arrow sits at the picker's right end.
    clickAt(picker, QPoint(picker->width() - 6, picker->height() / 2));
    QCalendarWidget *calendar = picker->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    QVERIFY(label->text().isEmpty());

    // A week later in the calendar, picked with the keyboard.
    QWidget *days = calendar->focusWidget();
    QVERIFY(days);
    // One row down is seven days, from 19 to 26 April; Return accepts that day and closes the
    // popup.
    QTest::keyClick(days, Qt::Key_Down);
    QTest::keyClick(days, Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(picker->date(), QDate(2010, 4, 26));
    QCOMPARE(label->text(), QStringLiteral("26.04.2010"));
}

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    // Declared after the application, so destroyed before it, as widgets held by the test must be.
    TestClockdateWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clockdate_window.moc"
