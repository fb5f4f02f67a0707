// The greeting window as a student uses it: type a name, press "Сәлемдесу"
// or Enter, tick "Бас әріптермен", read the panel; "Жабу" closes the window.
#include "examples/greeting/Greeting.h"
#include "examples/greeting/GreetingWindow.h"

#include "common/Application.h"
#include "tests/support/FieldTyping.h"
#include "tests/support/WindowTesting.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Works a real GreetingWindow with keys, mouse clicks and accessibility actions, and reads the
// result from Label2 on the panel. A test types into Edit1, may tick CheckBox1, presses Button1 or
// Enter, and compares the label with the expected greeting. Texts too long for the panel are
// checked in three places: the cut label, its tooltip and its accessible name. init() builds and
// activates a new window for each test function and data row, since focus and the default button
// need an active one.
class TestGreetingWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void greet_data();
    void greet();
    void longNameStaysOnPanel_data();
    void longNameStaysOnPanel();
    void screenReaderPressAndToggle();
    void closeButton_data();
    void closeButton();

private:
    template<typename T>
    T *control(const char *name) const
    {
        return testsupport::control<T>(m_form.get(), name);
    }
    // Stands in for a student who replaces the name, so longNameStaysOnPanel() can call it a
    // second time in the same window.
    void typeName(const QString &text);

    std::unique_ptr<greeting::GreetingWindow> m_form;
};

void TestGreetingWindow::init()
{
    m_form = std::make_unique<greeting::GreetingWindow>();
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestGreetingWindow::cleanup()
{
    m_form.reset();
}

void TestGreetingWindow::typeName(const QString &text)
{
    testsupport::retype(control<QLineEdit>("Edit1"), text);
}

void TestGreetingWindow::startState()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Сәлемдесу"));
    QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Атыңызды жазыңыз:"));
    QCOMPARE(control<QCheckBox>("CheckBox1")->text(), QStringLiteral("Бас әріптермен"));
    QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Сәлемдесу"));
    QVERIFY(control<QPushButton>("Button1")->isDefault());
    QCOMPARE(control<QPushButton>("BitBtn1")->text(), QStringLiteral("Жабу"));
    QVERIFY(!control<QPushButton>("BitBtn1")->icon().isNull());
    QVERIFY(control<QLineEdit>("Edit1")->text().isEmpty());
    QCOMPARE(control<QLineEdit>("Edit1")->accessibleName(), QStringLiteral("Атыңызды жазыңыз:"));
    auto *label2 = control<QLabel>("Label2");
    QVERIFY(label2->text().isEmpty());
    // Label2 lies on the panel and moves with it.
    QCOMPARE(label2->parentWidget(), control<QFrame>("Panel1"));
    QVERIFY(control<QFrame>("Panel1")->rect().contains(label2->geometry()));
    QCOMPARE(label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(label2->font().bold());
    // The Tab walk below starts from this field, so the focus must have settled here first.
    QTRY_VERIFY(control<QLineEdit>("Edit1")->hasFocus());

    // Tab order: the field, the check box, "Сәлемдесу", "Жабу".
    for (const char *next : {"CheckBox1", "Button1", "BitBtn1"}) {
        // Each Tab goes to the widget that has the focus now, so one wrong stop also shifts the
        // ones after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

// Crosses the tick with both ways to greet. The texts themselves are covered without a window
// elsewhere; these rows show that field, box and button are connected.
void TestGreetingWindow::greet_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("shown");

    QTest::newRow("button") << "Айгерім" << false << false << "Сәлем, Айгерім!";
    QTest::newRow("Enter in the field") << "Гауһар" << false << true << "Сәлем, Гауһар!";
    QTest::newRow("ticked, button") << "әсем" << true << false << "Сәлем, ӘСЕМ!";
    // Blanks and capitals together: " Ұлан Төлеу " loses its outer blanks and is then shown as
    // "ҰЛАН ТӨЛЕУ".
    QTest::newRow("ticked, Enter") << " Ұлан Төлеу " << true << true << "Сәлем, ҰЛАН ТӨЛЕУ!";
    QTest::newRow("empty field asks for the name") << "" << false << false << greeting::askForName();
    QTest::newRow("blank field asks for the name") << "   " << true << true << greeting::askForName();
    QTest::newRow("markup shown as typed") << "<i>Ая</i>" << false << false << "Сәлем, <i>Ая</i>!";
}

void TestGreetingWindow::greet()
{
    QFETCH(QString, name);
    QFETCH(bool, tick);
    QFETCH(bool, byEnter);
    QFETCH(QString, shown);

    typeName(name);
    if (tick) {
        auto *box = control<QCheckBox>("CheckBox1");
        // A check box reacts on its mark and its text, not on the empty space to the right of
        // them. The click therefore goes 6 pixels from the left edge, at half height, and not to
        // the centre of the widget.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(box->isChecked());
        // Enter from the check box presses the default button too.
    }
    if (byEnter)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);

    auto *label2 = control<QLabel>("Label2");
    QCOMPARE(label2->text(), shown);
    // With automatic format detection "<i>Ая</i>" could be shown as an italic name with its tags
    // gone.
    QCOMPARE(label2->textFormat(), Qt::PlainText);
    QVERIFY(label2->toolTip().isEmpty());
    // A screen reader must get the same words as the eye. The name is read through the
    // accessibility interface, as such a program would do it.
    QCOMPARE(QAccessible::queryAccessibleInterface(label2)->text(QAccessible::Name), shown);
    // The field keeps what the student typed.
    QCOMPARE(control<QLineEdit>("Edit1")->text(), name);
    QVERIFY(m_form->isVisible());
}

// wrapped means that the greeting fits on the panel whole, over more than one line. The other two
// rows are too long for that: 80 wide letters offer no place to break, and 40 short words offer
// many.
void TestGreetingWindow::longNameStaysOnPanel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("wrapped");

    QTest::newRow("two words on two lines") << "Гауһар Өтебаева-Сәрсенбаева" << true;
    QTest::newRow("one long word") << QString(80, u'Ш') << false;
    QTest::newRow("many words") << QStringLiteral("Әли ").repeated(40).trimmed() << false;
}

void TestGreetingWindow::longNameStaysOnPanel()
{
    QFETCH(QString, name);
    QFETCH(bool, wrapped);

    typeName(name);
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    // This local hides the namespace of the same name, yet greeting::greetingText still compiles,
    // because the lookup before :: ignores variables.
    const QString greeting = greeting::greetingText(name, false);

    auto *label2 = control<QLabel>("Label2");
    auto *panel = control<QFrame>("Panel1");
    // Nothing moves or grows: the panel and its label keep their places.
    QCOMPARE(panel->geometry(), QRect(16, 96, 313, 57));
    QVERIFY(panel->rect().contains(label2->geometry()));
    // Asks how tall the text becomes at the label's present width. More than the label's height
    // would mean that lines are cut off below.
    QVERIFY(label2->heightForWidth(label2->width()) <= label2->height());
    if (wrapped) {
        QCOMPARE(label2->text(), greeting);
    } else {
        // Cut with "…", whole in the hint and for a screen reader.
        QVERIFY(label2->text().endsWith(u'…'));
        // Without its last character, the "…", the shown text must be a true beginning of the
        // greeting, with nothing changed or left out before the cut.
        QVERIFY(greeting.startsWith(label2->text().chopped(1)));
        // The cut text has to fit on one line, measured in the label's own font.
        QVERIFY(QFontMetrics(label2->font()).horizontalAdvance(label2->text()) <= label2->contentsRect().width());
        QCOMPARE(label2->toolTip(), greeting);
        QCOMPARE(QAccessible::queryAccessibleInterface(label2)->text(QAccessible::Name), greeting);
    }
    QCOMPARE(control<QLineEdit>("Edit1")->text(), name);

    // A short name afterwards is shown whole again, without the old hint.
    typeName(QStringLiteral("Ая"));
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(label2->text(), QStringLiteral("Сәлем, Ая!"));
    QVERIFY(label2->toolTip().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(label2)->text(QAccessible::Name), QStringLiteral("Сәлем, Ая!"));
}

// Ticks the box and presses the button through their accessibility actions, with no mouse or key
// event, as assistive programs do. Both controls must also announce the text that is written on
// them.
void TestGreetingWindow::screenReaderPressAndToggle()
{
    typeName(QStringLiteral("қаһарман"));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(control<QCheckBox>("CheckBox1"));
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Бас әріптермен"));
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(control<QCheckBox>("CheckBox1")->isChecked());

    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(control<QPushButton>("Button1"));
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Сәлемдесу"));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press is animated like a click; the greeting follows it.
    QTRY_COMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Сәлем, ҚАҺАРМАН!"));
}

void TestGreetingWindow::closeButton_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("click") << false;
    QTest::newRow("Enter on the focused button") << true;
}

// Enter is sent to the focused "Жабу" button while "Сәлемдесу" is the default one. The focused
// button has to win.
void TestGreetingWindow::closeButton()
{
    QFETCH(bool, byEnter);
    auto *close = control<QPushButton>("BitBtn1");
    if (byEnter) {
        close->setFocus();
        QTRY_VERIFY(close->hasFocus());
        QTest::keyClick(close, Qt::Key_Return);
    } else {
        QTest::mouseClick(close, Qt::LeftButton);
    }
    QTRY_VERIFY(!m_form->isVisible());
    // An empty label shows that closing did not greet on the way, which would happen if Enter had
    // reached the default button.
    QVERIFY(control<QLabel>("Label2")->text().isEmpty());
}

// Written out in place of QTEST_MAIN so that the window runs under common::Application and not a
// plain QApplication. The application object must exist before the first widget, and it outlives
// the test object declared after it. qExec() returns 0 when all tests pass, which becomes the exit
// code.
int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    TestGreetingWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_greeting_window.moc"
