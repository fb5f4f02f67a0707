// The guest book as a student uses it: type a name and press Enter or
// "Қосу", read the greeting and the count, watch the shape change colour,
// click the shape to change its form, clear the book; an empty name is
// reported and adds nothing.
#include "tests/support/ModalCatcher.h"
#include "tests/support/WindowTesting.h"

#include "examples/guestbook/GuestBookWindow.h"

#include "common/Application.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Drives a real GuestBookWindow with simulated keys and clicks and reads the results back from its
// widgets, which are found by object name. init() builds and activates a new window before each
// test function and data row, and cleanup() destroys it, so no test sees another's entries. Typing
// goes through typeName(), which waits for the focus first. The shape is judged by two pixels of
// its picture, the centre for the colour and the corner for the form.
class TestGuestBookWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void addGuests_data();
    void addGuests();
    void emptyNameIsReported_data();
    void emptyNameIsReported();
    void longNameKeepsTheLayout();
    void clearBook();
    void clickOnShapeChangesItsForm_data();
    void clickOnShapeChangesItsForm();
    void screenReaderPressChangesTheForm();
    void keyboardPressesTheShape();

private:
    template<typename T>
    T *control(const char *name) const
    {
        // The pointer leads into the current window, so it must not be kept beyond cleanup().
        return testsupport::control<T>(m_window.get(), name);
    }
    void typeName(const QString &name);
    QColor shapeCentre();
    QColor shapeCorner();

    // Holds a window only between init() and cleanup().
    std::unique_ptr<guestbook::GuestBookWindow> m_window;
};

void TestGuestBookWindow::init()
{
    m_window = std::make_unique<guestbook::GuestBookWindow>();
    m_window->show();
    m_window->activateWindow();
    // Focus checks need an active window: hasFocus() stays false in an inactive one. If this
    // fails, QtTest skips the test function itself.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestGuestBookWindow::cleanup()
{
    // Without this the next init() would build its window while the old one is still open, as the
    // assignment deletes the old one last.
    m_window.reset();
}

void TestGuestBookWindow::typeName(const QString &name)
{
    auto *edit = control<QLineEdit>("Edit1");
    // The focus may arrive only through the event loop, so it is polled rather than checked once.
    QTRY_VERIFY(edit->hasFocus());
    testsupport::typeText(edit, name);
}

// The shape as drawn: its centre holds the fill colour; its top-left corner
// is filled only when it is a square.
QColor TestGuestBookWindow::shapeCentre()
{
    auto *shape = control<QWidget>("Shape1");
    // grab() renders the widget itself, so other windows lying over it do not alter the colour
    // read.
    return shape->grab().toImage().pixelColor(shape->rect().center());
}

QColor TestGuestBookWindow::shapeCorner()
{
    // (6, 6) is about 48 pixels from (40, 40), the point the click test calls the centre. A
    // square's fill reaches that far into the corner, a circle's does not.
    return control<QWidget>("Shape1")->grab().toImage().pixelColor(6, 6);
}

void TestGuestBookWindow::startState()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Қонақтар кітабы"));
    QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("Атыңыз:"));
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Жазбалар: 0"));
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Қосу"));
    QVERIFY(control<QPushButton>("Button1")->isDefault());
    QCOMPARE(control<QPushButton>("Button2")->text(), QStringLiteral("Тазалау"));
    QVERIFY(control<QPlainTextEdit>("Memo1")->isReadOnly());
    QVERIFY(control<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
    // longNameKeepsTheLayout() counts on this limit.
    QCOMPARE(control<QLineEdit>("Edit1")->maxLength(), 20);
    QCOMPARE(control<QLineEdit>("Edit1")->accessibleName(), QStringLiteral("Атыңыз:"));
    QTRY_VERIFY(control<QLineEdit>("Edit1")->hasFocus());
    QCOMPARE(shapeCentre(), QColor(255, 0, 0));
    QVERIFY(shapeCorner() != QColor(255, 0, 0)); // a circle
    QCOMPARE(control<QWidget>("Shape1")->accessibleName(), QStringLiteral("Қызыл дөңгелек"));
    // The picture in the corner, framed with the shape by the bevel.
    auto *picture = control<QLabel>("Image1");
    QVERIFY(!picture->pixmap().isNull());
    // geometry() is relative to the parent, so these comparisons mean something only while
    // picture, shape and bevel share one parent.
    QVERIFY(control<QFrame>("Bevel1")->geometry().contains(picture->geometry()));
    QVERIFY(control<QFrame>("Bevel1")->geometry().contains(control<QWidget>("Shape1")->geometry()));
    QVERIFY(m_window->rect().contains(control<QFrame>("Bevel1")->geometry()));
}

void TestGuestBookWindow::addGuests_data()
{
    // addGuests() compares these strings exactly; a value other than the two Enter ones means a
    // mouse click.
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("keypad Enter") << "keypad Enter";
    QTest::newRow("Қосу clicked") << "click";
}

void TestGuestBookWindow::addGuests()
{
    QFETCH(QString, how);
    const QStringList names{QStringLiteral("Айгерім"), QStringLiteral("  Нұрсұлтан "), QStringLiteral("Өмірзақ")};
    // The shape starts red and each added guest switches it, so three guests give lime, red, lime.
    const QColor colours[] = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0)};
    QStringList lines;
    for (int i = 0; i < names.size(); ++i) {
        typeName(names[i]);
        auto *edit = control<QLineEdit>("Edit1");
        if (how == QStringLiteral("Enter"))
            QTest::keyClick(edit, Qt::Key_Return);
        else if (how == QStringLiteral("keypad Enter"))
            QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
        // The book drops the blanks around a name, so "  Нұрсұлтан " has to appear as "Сәлем,
        // Нұрсұлтан!".
        lines << QStringLiteral("Сәлем, %1!").arg(names[i].trimmed());
        // The whole memo is compared, so a lost earlier greeting or a stray newline at the end
        // fails as well.
        QCOMPARE(control<QPlainTextEdit>("Memo1")->toPlainText(), lines.join(u'\n'));
        QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Жазбалар: %1").arg(i + 1));
        QCOMPARE(shapeCentre(), colours[i]);
        // Ready for the next guest.
        QVERIFY(edit->text().isEmpty());
        QTRY_VERIFY(edit->hasFocus());
    }
    // After three switches the colour is green, while the form is still the circle: adding guests
    // does not touch it.
    QCOMPARE(control<QWidget>("Shape1")->accessibleName(), QStringLiteral("Жасыл дөңгелек"));
}

void TestGuestBookWindow::emptyNameIsReported_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
}

void TestGuestBookWindow::emptyNameIsReported()
{
    QFETCH(QString, typed);
    // One guest is added first so that "unchanged" differs from the start state: the count must
    // stay 1 and the colour lime, not go back to 0 and red.
    typeName(QStringLiteral("Ана"));
    QTest::keyClick(control<QLineEdit>("Edit1"), Qt::Key_Return);

    typeName(typed);
    // Created before Enter is pressed, so that the box is watched for from the moment it can
    // appear.
    ModalCatcher catcher;
    QTest::keyClick(control<QLineEdit>("Edit1"), Qt::Key_Return);
    QTRY_COMPARE(catcher.texts(), QStringList{QStringLiteral("Алдымен атыңызды жазыңыз.")});
    // The wait above has proved that there is a box, so at(0) is valid. frameGeometry() takes in
    // the title bar, which the box must leave uncovered too.
    QVERIFY(!catcher.boxes().at(0).geometry.intersects(m_window->frameGeometry()));
    // Nothing was added, nothing changed colour.
    QCOMPARE(control<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("Сәлем, Ана!"));
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Жазбалар: 1"));
    QCOMPARE(shapeCentre(), QColor(0, 255, 0));
    QTRY_VERIFY(control<QLineEdit>("Edit1")->hasFocus());
}

void TestGuestBookWindow::longNameKeepsTheLayout()
{
    // A pasted long name is cut to what fits; the greeting stays on one line
    // of the memo.
    auto *edit = control<QLineEdit>("Edit1");
    // Ш is a wide letter, so the twenty that remain make a wide greeting.
    typeName(QString(60, u'Ш'));
    QCOMPARE(edit->text(), QString(20, u'Ш'));
    QTest::keyClick(edit, Qt::Key_Return);
    auto *memo = control<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->toPlainText(), QStringLiteral("Сәлем, %1!").arg(QString(20, u'Ш')));
    // The memo holds a single greeting, so its whole text is one line and horizontalAdvance()
    // measures all of it. The viewport is the area left for text, without the frame and any scroll
    // bar.
    const int lineWidth = memo->fontMetrics().horizontalAdvance(memo->toPlainText());
    QVERIFY2(lineWidth < memo->viewport()->width(), qPrintable(QString::number(lineWidth)));
    for (const char *name : {"Label2", "Button2", "Memo1"})
        QVERIFY(m_window->rect().contains(control<QWidget>(name)->geometry()));
}

void TestGuestBookWindow::clearBook()
{
    for (const QString &name : {QStringLiteral("Ана"), QStringLiteral("Әке")}) {
        typeName(name);
        QTest::keyClick(control<QLineEdit>("Edit1"), Qt::Key_Return);
    }
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Жазбалар: 2"));
    QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
    QVERIFY(control<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Жазбалар: 0"));
    // The click may take the focus to Button2. It has to come back to the name field, or
    // typeName() below would wait in vain.
    QTRY_VERIFY(control<QLineEdit>("Edit1")->hasFocus());
    // The count starts again from one.
    typeName(QStringLiteral("Іңкәр"));
    QTest::keyClick(control<QLineEdit>("Edit1"), Qt::Key_Return);
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Жазбалар: 1"));
}

void TestGuestBookWindow::clickOnShapeChangesItsForm_data()
{
    // The points are in the shape's own coordinates, which is why the test adds the shape's
    // top-left corner before asking the window what lies there.
    QTest::addColumn<QPoint>("where");
    // Inside the circle, and the shape's corner outside the circle: the
    // whole shape takes the click, as the bevel lies behind it.
    QTest::newRow("centre") << QPoint(40, 40);
    QTest::newRow("corner") << QPoint(3, 3);
}

void TestGuestBookWindow::clickOnShapeChangesItsForm()
{
    QFETCH(QPoint, where);
    auto *shape = control<QWidget>("Shape1");
    // Found from the window as the mouse finds it: nothing lies on top.
    QCOMPARE(m_window->childAt(shape->geometry().topLeft() + where), shape);
    // Press and release are sent separately so that the state between them can be checked;
    // mouseClick() would hide which of the two made the change.
    QTest::mousePress(shape, Qt::LeftButton, {}, where);
    // It changes as the button goes down.
    QCOMPARE(shapeCorner(), QColor(255, 0, 0));
    QCOMPARE(shape->accessibleName(), QStringLiteral("Қызыл шаршы"));
    QTest::mouseRelease(shape, Qt::LeftButton, {}, where);
    // The release must not switch the form a second time.
    QCOMPARE(shapeCorner(), QColor(255, 0, 0));
    QTest::mouseClick(shape, Qt::LeftButton, {}, where);
    QVERIFY(shapeCorner() != QColor(255, 0, 0));
    // Only the form went back and forth; the colour is still the red of the start, as no guest was
    // added.
    QCOMPARE(shapeCentre(), QColor(255, 0, 0));
    QCOMPARE(shape->accessibleName(), QStringLiteral("Қызыл дөңгелек"));
}

void TestGuestBookWindow::screenReaderPressChangesTheForm()
{
    auto *shape = control<QWidget>("Shape1");
    // Qt keeps ownership of the returned interface, so it is not deleted here.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(shape);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Қызыл дөңгелек"));
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Polled because the press may take effect only when the event loop runs.
    QTRY_COMPARE(accessible->text(QAccessible::Name), QStringLiteral("Қызыл шаршы"));
}

void TestGuestBookWindow::keyboardPressesTheShape()
{
    // A click leaves the focus in the name field.
    QTRY_VERIFY(control<QLineEdit>("Edit1")->hasFocus());
    QTest::mouseClick(control<QWidget>("Shape1"), Qt::LeftButton);
    QVERIFY(control<QLineEdit>("Edit1")->hasFocus());
    QCOMPARE(shapeCorner(), QColor(255, 0, 0));
    // Tab goes from "Қосу" to the shape, and Space presses it once, however
    // long it is held.
    control<QPushButton>("Button1")->setFocus();
    QTest::keyClick(m_window.get(), Qt::Key_Tab);
    auto *shape = control<QWidget>("Shape1");
    QTRY_VERIFY(shape->hasFocus());
    // The click above made a square, so this press brings the circle back.
    QTest::keyClick(shape, Qt::Key_Space);
    QVERIFY(shapeCorner() != QColor(255, 0, 0));
    // The last argument marks the event as an auto-repeat, which keyClick() does not produce, so
    // it is built by hand. If the shape acted on it, the corner would turn red again.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(shape, &held);
    QVERIFY(shapeCorner() != QColor(255, 0, 0));
    QCOMPARE(shape->accessibleName(), QStringLiteral("Қызыл дөңгелек"));
    QTest::keyClick(m_window.get(), Qt::Key_Tab);
    QTRY_VERIFY(control<QPushButton>("Button2")->hasFocus());
}

int main(int argc, char **argv)
{
    // QTEST_MAIN would create a plain QApplication, so main() is written out to use
    // common::Application. It is declared before the test object and so outlives it, as widgets
    // need an application for as long as they exist.
    common::Application app(argc, argv);
    TestGuestBookWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guestbook_window.moc"
