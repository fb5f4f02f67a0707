// The business card as a student checks it: a white fixed window, the yellow
// circle that "Түсін ауыстыр" turns lime and back (read from the painted
// pixels), the button's hint, "Жабу" closing the card.
#include "examples/businesscard/CardWindow.h"

#include "common/Application.h"
#include "tests/support/WindowTesting.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>

// Drives a real card window and checks what a student sees and presses. init() builds and shows a
// fresh window before each test function and cleanup() destroys it after, so each test starts with
// a yellow circle. The tests fetch controls by name through control(), send clicks, keys or an
// accessibility action, then read the circle's colour from its painted pixels with circleCentre().
// main() creates the application object first, since no widget can exist without one.
class TestCardWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void cardLayout();
    void colourChanges();
    void screenReaderPress();
    void circleIsAPicture();
    void hint();
    void closeButton();

private:
    // Searches the window held by m_form, so it is of use only between init() and cleanup(); a
    // pointer it returns must not be kept for another test.
    template<typename T>
    T *control(const char *name) const
    {
        return testsupport::control<T>(m_form.get(), name);
    }
    QColor circleCentre() const;

    std::unique_ptr<businesscard::CardWindow> m_form;
};

void TestCardWindow::init()
{
    m_form = std::make_unique<businesscard::CardWindow>();
    m_form->show();
    m_form->activateWindow();
    // Focus and key presses need an active window. If it does not become active in time, the
    // failure here keeps the test function from running.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestCardWindow::cleanup()
{
    // The window goes while the application object still lives, and none of its state reaches the
    // next test.
    m_form.reset();
}

QColor TestCardWindow::circleCentre() const
{
    auto *shape = control<QWidget>("Shape1");
    // grab() renders the widget itself, so other windows on the screen do not matter. With the 80
    // by 80 shape this reads pixel (40, 40).
    return shape->grab().toImage().pixelColor(shape->width() / 2, shape->height() / 2);
}

void TestCardWindow::cardLayout()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Визит карточкасы"));
    // A fixed size (no resizing by the frame) and no maximise box.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The minimise box stays although the size is fixed.
    QVERIFY(m_form->windowFlags() & Qt::WindowMinimizeButtonHint);
    // White background where no control lies.
    QCOMPARE(m_form->grab().toImage().pixelColor(m_form->width() - 4, 4), QColor(Qt::white));

    auto *label1 = control<QLabel>("Label1");
    QCOMPARE(label1->text(), QStringLiteral("Гауһар Өтебаева"));
    QVERIFY(label1->font().bold());
    QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(control<QLabel>("Label2")->font().pixelSize(), control<QLabel>("Label3")->font().pixelSize());
    auto *label3 = control<QLabel>("Label3");
    // Wrapping matters below: it lifts the width check for this label, and the height check takes
    // its place.
    QVERIFY(label3->wordWrap());
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Түсін ауыстыр"));
    QCOMPARE(control<QPushButton>("Button2")->text(), QStringLiteral("Жабу"));

    // Every text shows whole inside the window and clear of the buttons.
    const QRect client = m_form->rect();
    for (const char *name : {"Label1", "Label2", "Label3"}) {
        auto *label = control<QLabel>(name);
        QVERIFY2(client.contains(label->geometry()), name);
        // A label on one line must be at least as wide as its text asks for; a wrapping one may be
        // narrower. The name passed as the message tells which label failed.
        QVERIFY2(label->sizeHint().width() <= label->width() || label->wordWrap(), name);
        QVERIFY2(!label->geometry().intersects(control<QPushButton>("Button1")->geometry()), name);
    }
    // The height the wrapped text needs at the label's present width must fit, or its last lines
    // would be cut off.
    QVERIFY(label3->heightForWidth(label3->width()) <= label3->height());
    QVERIFY(client.contains(control<QWidget>("Shape1")->geometry()));
    QCOMPARE(control<QWidget>("Shape1")->size(), QSize(80, 80));
}

void TestCardWindow::colourChanges()
{
    auto *shape = control<QWidget>("Shape1");
    QCOMPARE(circleCentre(), QColor(255, 255, 0));
    QCOMPARE(shape->accessibleName(), QStringLiteral("Сары шеңбер"));
    // The circle's corners stay the window's white.
    QCOMPARE(shape->grab().toImage().pixelColor(1, 1), QColor(Qt::white));

    auto *button = control<QPushButton>("Button1");
    QTest::mouseClick(button, Qt::LeftButton);
    // The first press turns yellow to lime, and the spoken name must change along with the pixels.
    QCOMPARE(circleCentre(), QColor(0, 255, 0));
    QCOMPARE(shape->accessibleName(), QStringLiteral("Жасыл шеңбер"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(circleCentre(), QColor(255, 255, 0));
    // The keyboard: Space on the focused button.
    button->setFocus();
    // This is the third change in a row: yellow, lime, yellow, and now lime again.
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(circleCentre(), QColor(0, 255, 0));
}

void TestCardWindow::screenReaderPress()
{
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(control<QPushButton>("Button1"));
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Түсін ауыстыр"));
    // Presses the button through the accessibility interface, with no mouse or key event from the
    // test.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Polls, so the check holds whether the press acts at once or through the event loop.
    QTRY_COMPARE(circleCentre(), QColor(0, 255, 0));
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(control<QLabel>("Label3"));
    QCOMPARE(label->text(QAccessible::Name), control<QLabel>("Label3")->text());
}

void TestCardWindow::circleIsAPicture()
{
    // The circle only shows: no Tab stop, nothing to press, a picture named
    // by what it shows.
    auto *shape = control<QWidget>("Shape1");
    QCOMPARE(shape->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *circle = QAccessible::queryAccessibleInterface(shape);
    QVERIFY(circle);
    QCOMPARE(circle->role(), QAccessible::Graphic);
    QCOMPARE(circle->text(QAccessible::Name), QStringLiteral("Сары шеңбер"));
    QVERIFY(!circle->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // A click on the circle itself must leave it yellow.
    QTest::mouseClick(shape, Qt::LeftButton);
    QCOMPARE(circleCentre(), QColor(255, 255, 0));
}

void TestCardWindow::hint()
{
    auto *button = control<QPushButton>("Button1");
    QCOMPARE(button->toolTip(), QStringLiteral("Шеңбердің түсін ауыстырады"));
    QTest::mouseMove(button);
    // A tool tip appears only after the pointer has rested for a while, so the test waits for it.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Шеңбердің түсін ауыстырады"));
}

void TestCardWindow::closeButton()
{
    QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton);
    // Closing must hide the window without deleting it: m_form still owns it, and it is read here.
    QTRY_VERIFY(!m_form->isVisible());
}

int main(int argc, char **argv)
{
    // Declared before the test object, so it is destroyed after it.
    common::Application app(argc, argv);
    TestCardWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_businesscard_window.moc"
