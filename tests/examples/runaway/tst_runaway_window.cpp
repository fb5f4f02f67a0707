// The runaway game as a student plays it: "Бас мені!" counts its presses,
// "Ұстап көр!" runs from the pointer and always stays whole in the free area
// below the other controls, the field's text names the window.
#include "examples/runaway/Runaway.h"
#include "examples/runaway/RunawayWindow.h"

#include "common/Application.h"
#include "tests/support/WindowTesting.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class TestRunawayWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void counter_data();
    void counter();
    void runsFromThePointer_data();
    void runsFromThePointer();
    void smallerWindowKeepsTheButton();
    void title_data();
    void title();

private:
    template<typename T>
    T *control(const char *name) const
    {
        return testsupport::control<T>(m_form.get(), name);
    }
    // The runaway button lies whole in the escape area, and that area is
    // clear of every other control.
    void checkButtonPlace() const;

    std::unique_ptr<runaway::RunawayWindow> m_form;
};

void TestRunawayWindow::init()
{
    m_form = std::make_unique<runaway::RunawayWindow>();
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestRunawayWindow::cleanup()
{
    m_form.reset();
}

void TestRunawayWindow::checkButtonPlace() const
{
    const QRect area = m_form->escapeArea();
    const QRect button = control<QPushButton>("Button2")->geometry();
    QVERIFY2(area.contains(button), qPrintable(QStringLiteral("button at %1, %2").arg(button.x()).arg(button.y())));
    QVERIFY(m_form->rect().contains(button));
    for (const char *name : {"Label1", "Button1", "Label2", "Edit1"})
        QVERIFY2(!control<QWidget>(name)->geometry().intersects(area), name);
}

void TestRunawayWindow::startState()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Қашқын батырма"));
    // Width 480 and Height 360 with the sizeable frame around the client area.
    QCOMPARE(m_form->size(), QSize(472, 326));
    QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Басылды: 0"));
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Бас мені!"));
    QCOMPARE(control<QPushButton>("Button2")->text(), QStringLiteral("Ұстап көр!"));
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Терезенің атауы:"));
    QVERIFY(control<QLineEdit>("Edit1")->text().isEmpty());
    QCOMPARE(control<QLineEdit>("Edit1")->accessibleName(), QStringLiteral("Терезенің атауы:"));
    checkButtonPlace();

    // Tab follows the layout: the field beside the counter's button, then
    // the runaway button, which can be reached and pressed from the keyboard,
    // where it does not run.
    control<QPushButton>("Button1")->setFocus();
    QTRY_VERIFY(control<QPushButton>("Button1")->hasFocus());
    for (const char *next : {"Edit1", "Button2", "Button1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

void TestRunawayWindow::counter_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("one click") << 1 << false;
    QTest::newRow("three clicks") << 3 << false;
    QTest::newRow("twelve clicks") << 12 << false;
    QTest::newRow("Space on the focused button") << 2 << true;
}

void TestRunawayWindow::counter()
{
    QFETCH(int, presses);
    QFETCH(bool, byKeyboard);
    auto *button = control<QPushButton>("Button1");
    auto *label = control<QLabel>("Label1");
    for (int i = 0; i < presses; ++i) {
        if (byKeyboard) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    QCOMPARE(label->text(), QStringLiteral("Басылды: %1").arg(presses));
    QVERIFY(label->width() >= label->sizeHint().width());
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());

    // A screen reader's press counts like a click.
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(label->text(), QStringLiteral("Басылды: %1").arg(presses + 1));
}

void TestRunawayWindow::runsFromThePointer_data()
{
    QTest::addColumn<QPoint>("spot"); // where on the button the pointer comes, as fractions x 10
    QTest::newRow("centre") << QPoint(5, 5);
    QTest::newRow("top-left corner") << QPoint(0, 0);
    QTest::newRow("bottom-right corner") << QPoint(10, 10);
    QTest::newRow("left edge") << QPoint(0, 5);
}

void TestRunawayWindow::runsFromThePointer()
{
    QFETCH(QPoint, spot);
    auto *button = control<QPushButton>("Button2");
    const QRect area = m_form->escapeArea();
    // Start the button in each corner of the area in turn, then chase it.
    const QList<QPoint> starts{area.topLeft(),
                               {area.left() + area.width() - button->width(), area.top()},
                               {area.left(), area.top() + area.height() - button->height()},
                               {area.left() + area.width() - button->width(),
                                area.top() + area.height() - button->height()}};
    for (const QPoint &start : starts) {
        button->move(start);
        for (int chase = 0; chase < 10; ++chase) {
            const QPoint onButton((button->width() - 1) * spot.x() / 10, (button->height() - 1) * spot.y() / 10);
            const QPoint pointer = button->mapToParent(onButton);
            const QPoint before = button->pos();
            // Moved through the window: a point (0, 0) on the button would
            // read as "the button's centre".
            QTest::mouseMove(m_form.get(), pointer);
            QTRY_VERIFY(button->pos() != before);
            checkButtonPlace();
            QVERIFY(!button->geometry().contains(pointer));
        }
    }
    // It cannot be clicked with the mouse: the pointer never rests on it.
    QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Басылды: 0"));
}

void TestRunawayWindow::smallerWindowKeepsTheButton()
{
    auto *button = control<QPushButton>("Button2");
    const QRect area = m_form->escapeArea();
    button->move(area.left() + area.width() - button->width(), area.top() + area.height() - button->height());
    m_form->resize(1, 1); // as small as the window lets itself be made
    QTRY_COMPARE(m_form->size(), m_form->minimumSize());
    checkButtonPlace();
    for (const char *name : {"Label1", "Button1", "Label2", "Edit1"})
        QVERIFY2(m_form->rect().contains(control<QWidget>(name)->geometry()), name);

    // And it still runs within the smaller area.
    for (int chase = 0; chase < 10; ++chase) {
        const QPoint before = button->pos();
        QTest::mouseMove(button, button->rect().center());
        QTRY_VERIFY(button->pos() != before);
        checkButtonPlace();
    }
}

void TestRunawayWindow::title_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::newRow("name") << "Менің ойыным" << "Менің ойыным";
    QTest::newRow("Kazakh letters") << "әғқңөұүһі" << "әғқңөұүһі";
    QTest::newRow("blanks only") << "   " << "Қашқын батырма";
    QTest::newRow("very long") << QString(200, u'Ұ') << QString(200, u'Ұ');
}

void TestRunawayWindow::title()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    auto *edit = control<QLineEdit>("Edit1");
    QTest::mouseClick(edit, Qt::LeftButton);
    // Every letter typed shows in the title at once.
    QString sofar;
    for (QChar c : typed) {
        testsupport::typeText(edit, QString(c));
        sofar += c;
        QCOMPARE(m_form->windowTitle(), runaway::titleFor(sofar));
    }
    QCOMPARE(m_form->windowTitle(), title);
    QCOMPARE(edit->text(), typed);
    checkButtonPlace();

    // Clearing the field gives the window its name back.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Қашқын батырма"));
}

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    TestRunawayWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runaway_window.moc"
