// The calculator as a student uses it: type two numbers, press an operation,
// read the result; the operations wait for both numbers, Esc and Alt+Т
// clear, "Жабу" closes, and every bad input is reported in a message box
// while the fields keep what was typed.
#include "tests/support/ModalCatcher.h"
#include "tests/support/FieldTyping.h"
#include "tests/support/WindowTesting.h"

#include "examples/calculator/CalculatorWindow.h"

#include "common/Application.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Runs the calculator window as a student would: type() fills a field, a click or key starts an
// action, and result() reads the label. initTestCase() sets the default locale once, before init()
// builds a new window for each test function or row, since the expected texts use the decimal
// comma. The tests follow the buttons from disabled to enabled, the results, the message boxes for
// bad input, clearing and closing. A failed operation must leave both the fields and the last
// result as they were.
class TestCalculatorWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startState();
    void operationsWaitForBothNumbers();
    void operations_data();
    void operations();
    void badInputIsReported_data();
    void badInputIsReported();
    void clearing_data();
    void clearing();
    void closeButton();

private:
    // Finds a control of the present window by name. Its result must not outlive cleanup(), which
    // destroys the window.
    template<typename T>
    T *control(const char *name) const
    {
        return testsupport::control<T>(m_window.get(), name);
    }
    void type(const char *field, const QString &text);
    QString result() const { return control<QLabel>("Label3")->text(); }

    std::unique_ptr<calculator::CalculatorWindow> m_window;
};

void TestCalculatorWindow::initTestCase()
{
    // The decimal comma of the textbook's own locale.
    QLocale::setDefault(QLocale(QLocale::Kazakh, QLocale::Kazakhstan));
}

void TestCalculatorWindow::init()
{
    m_window = std::make_unique<calculator::CalculatorWindow>();
    m_window->show();
    m_window->activateWindow();
    // Focus checks and typed keys depend on an active window, so no test starts before it is one.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestCalculatorWindow::cleanup()
{
    m_window.reset();
}

// Replaces what the field holds, so a test can fill the same field several times.
void TestCalculatorWindow::type(const char *field, const QString &text)
{
    testsupport::retype(control<QLineEdit>(field), text);
}

void TestCalculatorWindow::startState()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Калькулятор"));
    // Focus may arrive a little after activation, hence the polling.
    QTRY_VERIFY(control<QLineEdit>("Edit1")->hasFocus());
    QCOMPARE(result(), QStringLiteral("Нәтиже:"));
    // The two arrays go together by index: Button1 is "+", Button2 "-", Button3 "*" and Button4
    // "/".
    const char *names[] = {"Button1", "Button2", "Button3", "Button4"};
    const QString captions[] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")};
    for (int i = 0; i < 4; ++i) {
        auto *button = control<QPushButton>(names[i]);
        QCOMPARE(button->text(), captions[i]);
        QCOMPARE(button->width(), 40);
        // Both fields are empty at the start, so no operation is offered yet.
        QVERIFY(!button->isEnabled());
    }
    // The ampersand makes the letter after it the Alt shortcut, which clearing() uses.
    QCOMPARE(control<QPushButton>("Button5")->text(), QStringLiteral("&Тазалау"));
    QCOMPARE(control<QPushButton>("BitBtn1")->text(), QStringLiteral("Жабу"));
    QVERIFY(!control<QPushButton>("BitBtn1")->icon().isNull());
    // A screen reader gets each field's purpose from this name, as the edit itself holds only the
    // number.
    QCOMPARE(control<QLineEdit>("Edit1")->accessibleName(), QStringLiteral("Бірінші сан:"));
    QCOMPARE(control<QLineEdit>("Edit2")->accessibleName(), QStringLiteral("Екінші сан:"));
}

void TestCalculatorWindow::operationsWaitForBothNumbers()
{
    auto *plus = control<QPushButton>("Button1");
    type("Edit1", QStringLiteral("2"));
    // One filled field is not enough.
    QVERIFY(!plus->isEnabled());
    type("Edit2", QStringLiteral("3"));
    for (const char *name : {"Button1", "Button2", "Button3", "Button4"})
        QVERIFY(control<QPushButton>(name)->isEnabled());
    // Deletes the only digit, so the field is empty again and the buttons must go back to
    // disabled.
    QTest::keyClick(control<QLineEdit>("Edit2"), Qt::Key_Backspace);
    QVERIFY(!plus->isEnabled());
    // A disabled button does nothing when clicked.
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(result(), QStringLiteral("Нәтиже:"));
}

void TestCalculatorWindow::operations_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");

    QTest::newRow("+") << "2,5" << "4" << "Button1" << "Нәтиже: 6,5";
    QTest::newRow("-") << "3" << "5" << "Button2" << "Нәтиже: -2";
    // The point is accepted here too, although the locale writes a comma: 1.5 times -4 is -6.
    QTest::newRow("*") << "1.5" << "-4" << "Button3" << "Нәтиже: -6";
    QTest::newRow("/") << "1" << "3" << "Button4" << "Нәтиже: 0,333333333333333";
    // The blanks are ignored and 2e3 is 2000, so adding 1,5 gives 2001,5.
    QTest::newRow("blanks around, exponent") << " 2e3 " << "1,5" << "Button1" << "Нәтиже: 2001,5";
    QTest::newRow("large result") << "1e200" << "1e100" << "Button3" << "Нәтиже: 1E300";
}

void TestCalculatorWindow::operations()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, button);
    QFETCH(QString, label);
    type("Edit1", first);
    type("Edit2", second);
    QTest::mouseClick(control<QPushButton>(qPrintable(button)), Qt::LeftButton);
    QCOMPARE(result(), label);
    auto *resultLabel = control<QLabel>("Label3");
    // The label must grow with its text: the fifteen digits of 1 / 3 need far more room than the
    // empty result, and must still lie inside the window.
    QVERIFY(resultLabel->width() >= resultLabel->sizeHint().width());
    QVERIFY(m_window->rect().contains(resultLabel->geometry()));
}

void TestCalculatorWindow::badInputIsReported_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");

    QTest::newRow("letters") << "бес" << "2" << "Button1" << "«бес» — сан емес. Бірінші санды дұрыс жазыңыз.";
    QTest::newRow("letters in the second") << "5" << "2x" << "Button2"
                                           << "«2x» — сан емес. Екінші санды дұрыс жазыңыз.";
    // A blank is enough to enable the buttons, so the missing number comes to light only when the
    // field is read. A truly empty field would leave the button disabled.
    QTest::newRow("blank field") << "5" << " " << "Button3" << "Екінші санды жазыңыз.";
    QTest::newRow("division by zero") << "5" << "0" << "Button4" << "Нөлге бөлуге болмайды!";
    // Zero is judged by value, not by its spelling: "0,0" is refused like "0".
    QTest::newRow("division by zero, comma form") << "5" << "0,0" << "Button4" << "Нөлге бөлуге болмайды!";
    QTest::newRow("number too large") << "1e999" << "1" << "Button1" << "Бірінші сан тым үлкен: «1e999».";
    // Both numbers are valid on their own; it is their product, 1e600, that does not fit.
    QTest::newRow("result too large") << "1e300" << "1e300" << "Button3"
                                      << "Нәтиже тым үлкен, оны көрсету мүмкін емес.";
    // The tags must come back in the message as typed characters.
    QTest::newRow("markup shown as text") << "<b>1</b>" << "2" << "Button1"
                                          << "«<b>1</b>» — сан емес. Бірінші санды дұрыс жазыңыз.";
}

void TestCalculatorWindow::badInputIsReported()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, button);
    QFETCH(QString, message);
    // A good sum first puts "2" in the label, so that a later check can tell an untouched result
    // from a cleared one.
    type("Edit1", QStringLiteral("1"));
    type("Edit2", QStringLiteral("1"));
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(result(), QStringLiteral("Нәтиже: 2"));

    type("Edit1", first);
    type("Edit2", second);
    // Must exist before the click, so that it is ready when the message box opens.
    ModalCatcher catcher;
    QTest::mouseClick(control<QPushButton>(qPrintable(button)), Qt::LeftButton);
    // The whole list is compared, so exactly one box may appear, with exactly this text.
    QTRY_COMPARE(catcher.texts(), QStringList{message});
    QCOMPARE(catcher.boxes().at(0).icon, QMessageBox::NoIcon);
    // The box stands beside the window: the numbers stay in sight.
    QVERIFY(!catcher.boxes().at(0).geometry.intersects(m_window->frameGeometry()));
    // Nothing typed is lost, and the last result still stands.
    QCOMPARE(control<QLineEdit>("Edit1")->text(), first);
    QCOMPARE(control<QLineEdit>("Edit2")->text(), second);
    QCOMPARE(result(), QStringLiteral("Нәтиже: 2"));

    // The student mends the number and goes on.
    type("Edit1", QStringLiteral("6"));
    type("Edit2", QStringLiteral("3"));
    QTest::mouseClick(control<QPushButton>("Button4"), Qt::LeftButton);
    // 6 / 3 gives the same text as the earlier sum; the product after it, 18, shows that the label
    // does change again.
    QCOMPARE(result(), QStringLiteral("Нәтиже: 2"));
    QTest::mouseClick(control<QPushButton>("Button3"), Qt::LeftButton);
    QCOMPARE(result(), QStringLiteral("Нәтиже: 18"));
}

// Three ways to clear, each run through the same checks. The strings must match those compared in
// clearing(), where anything else counts as a click.
void TestCalculatorWindow::clearing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Alt+Т") << "Alt+Т";
    QTest::newRow("click") << "click";
}

void TestCalculatorWindow::clearing()
{
    QFETCH(QString, how);
    type("Edit1", QStringLiteral("7"));
    type("Edit2", QStringLiteral("8"));
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(result(), QStringLiteral("Нәтиже: 15"));
    // Moves the focus to the second field, so its return to the first at the end is a real change.
    QTest::mouseClick(control<QLineEdit>("Edit2"), Qt::LeftButton);

    // The Alt shortcut is a Cyrillic letter, which has no named key constant in Qt, so that branch
    // builds the key from the character's code and sends the event with its text.
    if (how == QStringLiteral("Esc"))
        QTest::keyClick(control<QLineEdit>("Edit2"), Qt::Key_Escape);
    else if (how == QStringLiteral("Alt+Т"))
        QTest::sendKeyEvent(QTest::Click, control<QLineEdit>("Edit2"), Qt::Key(u'Т'), QStringLiteral("т"),
                            Qt::AltModifier);
    else
        QTest::mouseClick(control<QPushButton>("Button5"), Qt::LeftButton);

    // A button's Alt shortcut shows the press before it clicks.
    QTRY_VERIFY(control<QLineEdit>("Edit1")->text().isEmpty());
    // Only the first field is waited for; once it is empty, the rest must be cleared too.
    QVERIFY(control<QLineEdit>("Edit2")->text().isEmpty());
    QCOMPARE(result(), QStringLiteral("Нәтиже:"));
    // Emptying the fields also disables the operations, as at the start.
    QVERIFY(!control<QPushButton>("Button1")->isEnabled());
    QTRY_VERIFY(control<QLineEdit>("Edit1")->hasFocus());
}

void TestCalculatorWindow::closeButton()
{
    QTest::mouseClick(control<QPushButton>("BitBtn1"), Qt::LeftButton);
    // The closed window must only be hidden, as m_window still owns it and cleanup() destroys it.
    QTRY_VERIFY(!m_window->isVisible());
}

int main(int argc, char **argv)
{
    // Must come before the test object, whose windows need a running application, and so outlives
    // it.
    common::Application app(argc, argv);
    TestCalculatorWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calculator_window.moc"
