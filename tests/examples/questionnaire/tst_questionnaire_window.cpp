// The questionnaire as a student uses it: "Анкета толтыру" opens the
// questionnaire modally over the main window; Enter answers it, Esc and
// "Болдырмау" cancel it, and the main window shows what came back.
#include "tests/support/ModalCatcher.h"
#include "tests/support/WindowTesting.h"

#include "examples/questionnaire/AnswersDialog.h"
#include "examples/questionnaire/QuestionnaireWindow.h"

#include "common/Application.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using questionnaire::AnswersDialog;

// Drives the real window with simulated keys and clicks, each test on a window of its own. The
// tests that open the questionnaire hand their actions to fillIn(), which runs them while the form
// is open and comes back when it is closed, so the label can be checked straight afterwards.
class TestQuestionnaireWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void answer_data();
    void answer();
    void cancel_data();
    void cancel();
    void missingAnswerKeepsQuestionnaireOpen();
    void questionnaireIsEmptiedEachTime();
    void longAnswerStaysInsideTheWindow();

private:
    QLabel *answerLabel() const { return testsupport::control<QLabel>(m_window.get(), "Label1"); }
    // Clicks "Анкета толтыру", runs the student's actions on the modal
    // questionnaire, and returns once it is closed again.
    void fillIn(const std::function<void(AnswersDialog *)> &actions);

    std::unique_ptr<questionnaire::QuestionnaireWindow> m_window;
};

void TestQuestionnaireWindow::init()
{
    // Qt Test calls init() before each data row too, so every row starts from a label that no
    // earlier answer has changed.
    m_window = std::make_unique<questionnaire::QuestionnaireWindow>();
    m_window->show();
    m_window->activateWindow();
    // Key focus goes only to the active window, so the focus checks depend on this wait. If it
    // fails, Qt Test does not run the test function.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestQuestionnaireWindow::cleanup()
{
    m_window.reset();
}

void TestQuestionnaireWindow::fillIn(const std::function<void(AnswersDialog *)> &actions)
{
    // The form is looked up before the click, because it exists hidden from the start and the
    // timer needs its pointer to recognise it.
    auto *dialog = testsupport::control<AnswersDialog>(m_window.get(), "Form2");
    bool ran = false;
    QTimer watch;
    watch.setInterval(5);
    // The click below does not return while the modal form is open, so the actions have to be
    // started from a timer inside the form's own event loop. Capturing locals by reference works
    // because the timer is a local too and cannot fire after this function ends.
    connect(&watch, &QTimer::timeout, this, [&] {
        // Being the modal widget is not enough: until the form is also the active window its
        // fields cannot hold the focus, so the tick is passed over and the next one, 5 ms later,
        // looks again.
        if (ran || QApplication::activeModalWidget() != dialog || !dialog->isActiveWindow())
            return;
        // Set before the actions run, since their waits process events and another tick could
        // otherwise start them a second time.
        ran = true;
        watch.stop();
        // The questionnaire is modal: the main window takes no input meanwhile.
        QVERIFY(dialog->isModal());
        QVERIFY(!m_window->isActiveWindow());
        // A failed check inside the actions returns from their lambda only, so control comes back
        // here with the failure already recorded.
        actions(dialog);
        // A failed check must not leave the test waiting on an open form.
        if (dialog->isVisible() && QTest::currentTestFailed())
            dialog->reject();
    });
    watch.start();
    QTest::mouseClick(testsupport::control<QPushButton>(m_window.get(), "Button1"), Qt::LeftButton);
    // Stays false if the click returned without the form ever becoming active, which would mean
    // that none of the actions took place.
    QVERIFY(ran);
    QVERIFY(!dialog->isVisible());
}

namespace {
QLineEdit *field(AnswersDialog *dialog, const char *name)
{
    return testsupport::control<QLineEdit>(dialog, name);
}

// Types the answers as a student does: name where the cursor starts, Tab,
// then the class.
void typeAnswers(AnswersDialog *dialog, const QString &name, const QString &schoolClass)
{
    QTRY_VERIFY(field(dialog, "Edit1")->hasFocus());
    testsupport::typeText(field(dialog, "Edit1"), name);
    // The key goes to the form itself, which moves the focus on from the field that holds it, so
    // the real tab order is tested.
    QTest::keyClick(dialog, Qt::Key_Tab);
    QTRY_VERIFY(field(dialog, "Edit2")->hasFocus());
    testsupport::typeText(field(dialog, "Edit2"), schoolClass);
}
} // namespace

void TestQuestionnaireWindow::startState()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Басты терезе"));
    QCOMPARE(answerLabel()->text(), QStringLiteral("Анкета әлі толтырылмады"));
    // An empty accessible name lets a screen reader read the label's own text. A fixed name would
    // hide the changing answer.
    QCOMPARE(answerLabel()->accessibleName(), QString());
    QCOMPARE(testsupport::control<QPushButton>(m_window.get(), "Button1")->text(), QStringLiteral("Анкета толтыру"));
    QCOMPARE(testsupport::control<QPushButton>(m_window.get(), "Button2")->text(), QStringLiteral("Жабу"));

    auto *dialog = testsupport::control<AnswersDialog>(m_window.get(), "Form2");
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Анкета"));
    QCOMPARE(dialog->size(), QSize(300, 140));
    // Enter in a line edit presses the dialog's default button, which is what the tests that
    // answer by Enter rely on.
    QVERIFY(testsupport::control<QPushButton>(dialog, "Button1")->isDefault());
    QCOMPARE(testsupport::control<QPushButton>(dialog, "Button2")->text(), QStringLiteral("Болдырмау"));
    QCOMPARE(field(dialog, "Edit1")->accessibleName(), QStringLiteral("Атыңыз:"));
    QCOMPARE(field(dialog, "Edit2")->accessibleName(), QStringLiteral("Сыныбыңыз:"));
}

void TestQuestionnaireWindow::answer_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Enter") << true;
    QTest::newRow("OK clicked") << false;
}

void TestQuestionnaireWindow::answer()
{
    QFETCH(bool, byEnter);
    fillIn([byEnter](AnswersDialog *dialog) {
        typeAnswers(dialog, QStringLiteral("Әйгерім"), QStringLiteral("7"));
        if (byEnter)
            QTest::keyClick(field(dialog, "Edit2"), Qt::Key_Return);
        else
            QTest::mouseClick(testsupport::control<QPushButton>(dialog, "Button1"), Qt::LeftButton);
    });
    QCOMPARE(answerLabel()->text(), QStringLiteral("Сәлем, Әйгерім! Сен 7-сыныпта оқисың."));
}

void TestQuestionnaireWindow::cancel_data()
{
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("Esc") << true;
    QTest::newRow("Болдырмау clicked") << false;
}

void TestQuestionnaireWindow::cancel()
{
    QFETCH(bool, byEsc);
    fillIn([byEsc](AnswersDialog *dialog) {
        // Both answers are complete, so OK would have accepted them; only the way of closing leads
        // to the cancelled text.
        typeAnswers(dialog, QStringLiteral("Нұрлан"), QStringLiteral("8"));
        if (byEsc)
            QTest::keyClick(field(dialog, "Edit2"), Qt::Key_Escape);
        else
            QTest::mouseClick(testsupport::control<QPushButton>(dialog, "Button2"), Qt::LeftButton);
    });
    // This is not the start text, which contains "әлі" and has no full stop, so the check also
    // proves that cancelling updated the label.
    QCOMPARE(answerLabel()->text(), QStringLiteral("Анкета толтырылмады."));
}

void TestQuestionnaireWindow::missingAnswerKeepsQuestionnaireOpen()
{
    fillIn([](AnswersDialog *dialog) {
        // Must exist before the first Return, because the message it records appears in answer to
        // that key. It collects texts in order, so the second message is found at index 1.
        ModalCatcher catcher;
        // A name of blanks only: OK asks for the name and the form stays.
        typeAnswers(dialog, QStringLiteral("  "), QStringLiteral("5"));
        QTest::keyClick(field(dialog, "Edit2"), Qt::Key_Return);
        QTRY_COMPARE(catcher.texts(), QStringList{QStringLiteral("Атыңызды жазыңыз.")});
        // The message must leave the whole form visible, title bar included, which is why
        // frameGeometry() is used and not geometry().
        QVERIFY(!catcher.boxes().at(0).geometry.intersects(dialog->frameGeometry()));
        QVERIFY(dialog->isVisible());
        // A refused OK keeps what was typed, so the student only has to fill in the missing
        // answer.
        QCOMPARE(field(dialog, "Edit2")->text(), QStringLiteral("5"));
        QTRY_VERIFY(field(dialog, "Edit1")->hasFocus());
        testsupport::typeText(field(dialog, "Edit1"), QStringLiteral("Дана"));

        // The class emptied: OK asks for it and puts the cursor there.
        field(dialog, "Edit2")->clear();
        // Return is pressed in the name field this time: OK must answer from either field.
        QTest::keyClick(field(dialog, "Edit1"), Qt::Key_Return);
        QTRY_COMPARE(catcher.texts().size(), 2);
        QCOMPARE(catcher.texts().at(1), QStringLiteral("Сыныбыңызды жазыңыз."));
        QVERIFY(dialog->isVisible());
        QTRY_VERIFY(field(dialog, "Edit2")->hasFocus());
        testsupport::typeText(field(dialog, "Edit2"), QStringLiteral("6"));
        // Key_Enter is the keypad's key, a different code from Key_Return, and has to answer the
        // form as well.
        QTest::keyClick(field(dialog, "Edit2"), Qt::Key_Enter);
    });
    QCOMPARE(answerLabel()->text(), QStringLiteral("Сәлем, Дана! Сен 6-сыныпта оқисың."));
}

void TestQuestionnaireWindow::questionnaireIsEmptiedEachTime()
{
    fillIn([](AnswersDialog *dialog) {
        typeAnswers(dialog, QStringLiteral("Ерлан"), QStringLiteral("9"));
        QTest::keyClick(field(dialog, "Edit2"), Qt::Key_Return);
    });
    // The second round opens the same form object again, so the empty fields show that the old
    // answers were cleared and not merely that the form is new.
    fillIn([](AnswersDialog *dialog) {
        QVERIFY(field(dialog, "Edit1")->text().isEmpty());
        QVERIFY(field(dialog, "Edit2")->text().isEmpty());
        QTRY_VERIFY(field(dialog, "Edit1")->hasFocus());
        QTest::keyClick(field(dialog, "Edit1"), Qt::Key_Escape);
    });
    QCOMPARE(answerLabel()->text(), QStringLiteral("Анкета толтырылмады."));
}

void TestQuestionnaireWindow::longAnswerStaysInsideTheWindow()
{
    // The fields take no more than fits: a name of wide letters, the longest
    // class; the answer wraps inside the window above the buttons.
    fillIn([](AnswersDialog *dialog) {
        typeAnswers(dialog, QString(40, u'Ш'), QStringLiteral("11 Ә ө"));
        // Typing stops at the field's limit: of 40 letters the first 20 stay.
        QCOMPARE(field(dialog, "Edit1")->text(), QString(20, u'Ш'));
        // The class field holds five characters, so the sixth, "ө", is refused and a blank is left
        // at the end. The greeting below drops that blank and shows "11 Ә".
        QCOMPARE(field(dialog, "Edit2")->text(), QStringLiteral("11 Ә "));
        QTest::keyClick(field(dialog, "Edit2"), Qt::Key_Return);
    });
    QLabel *label = answerLabel();
    QCOMPARE(label->text(), QStringLiteral("Сәлем, %1! Сен 11 Ә-сыныпта оқисың.").arg(QString(20, u'Ш')));
    // heightForWidth() gives the height the wrapped text needs at the label's present width; a
    // lower label would cut off its last line.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(m_window->rect().contains(label->geometry()));
    // bottom() is the label's last pixel row and y() the button's first, so the strict comparison
    // means they share no row.
    QVERIFY(label->geometry().bottom() < testsupport::control<QPushButton>(m_window.get(), "Button1")->y());
}

int main(int argc, char **argv)
{
    // Constructed before the test object and therefore destroyed after it, since widgets need a
    // living application object.
    common::Application app(argc, argv);
    TestQuestionnaireWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_questionnaire_window.moc"
