// The quiz window as a lab uses it: a shuffled order whose scores follow the
// answers, the countdown and the end of the time, the review, the attempt it
// hands on, the name step, results kept through the runner's start-up (also
// when the folder is out of reach, and from 30 runners at once); and how the
// window reads with a screen reader and the keyboard alone.
#include "tests/support/ModalCatcher.h"
#include "quiz/NameDialog.h"
#include "quiz/QuizParser.h"
#include "quiz/QuizWindow.h"
#include "quiz/ReviewWindow.h"
#include "quiz/Startup.h"
#include "common/Application.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <memory>

namespace {
// Three questions; in each, the answer named "right" scores 1, the others 0,
// except the third question's, which score 2, 0 and 5.
const QByteArray kQuiz = "Сынақ\nA\n6\nB\n3\nC\n1\nD\n0\n"
                         "Бірінші сұрақ\nright\n1\nwrong\n0\nбос\n0\n"
                         "Екінші сұрақ\nwrong\n0\nright\n1\nбос\n0\n"
                         "Үшінші сұрақ\nекі\n2\nнөл\n0\nбес\n5\n";

// Parses the bytes afresh on each call, so a test can compare a window's file hash with one worked
// out separately. The grade table in those bytes gives A from 6 points, B from 3, C from 1 and D
// from 0; the best answers make 1 + 1 + 5 = 7 points. The totals and grades expected below rest on
// these numbers.
quiz::Quiz sampleQuiz()
{
    quiz::ParseResult parsed = quiz::parseQuiz(kQuiz);
    return parsed.quiz;
}

// Hands back null when the window does not appear in time, so each caller checks the pointer
// before using it. The caller owns the window; a clock given in the options is still used by it
// afterwards and must outlive it.
std::unique_ptr<quiz::QuizWindow> shown(quiz::RunOptions options)
{
    auto form = std::make_unique<quiz::QuizWindow>(sampleQuiz(), std::move(options));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// The same label holds the question during the quiz and the result text after it, so the tests
// read both through this helper.
QString question(QWidget *form)
{
    return form->findChild<QLabel *>(QStringLiteral("Label1"))->text();
}

// One button serves as "Дальше" while questions remain and as "Завершить" once the result shows; a
// further click then closes the window.
QPushButton *next(QWidget *form)
{
    return form->findChild<QPushButton *>(QStringLiteral("Button1"));
}

// The place counts from 1 and is the place on screen. With a shuffled order it differs from the
// answer's number in the file.
QRadioButton *answerButton(QWidget *form, int place)
{
    return form->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(place));
}

// Clicks the answer whose text is shown beside it.
bool choose(QWidget *form, const QString &text)
{
    // Label1 is the question, so the answer at a place stands in the label one number higher: a
    // text found in Label4 belongs to RadioButton3. Searching by text lets a test name an answer
    // without knowing where the shuffle put it.
    for (int place = 1; place <= 3; ++place) {
        if (form->findChild<QLabel *>(QStringLiteral("Label%1").arg(place + 1))->text() == text) {
            QRadioButton *button = answerButton(form, place);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            // A click that did not select the button counts as a failure too, not only a text that
            // is missing.
            return button->isChecked();
        }
    }
    return false;
}

// Types letters of any script, one key press each.
void typeText(QWidget *field, const QString &text)
{
    // The line edit inserts the text carried by the key event, so Cyrillic and Kazakh letters need
    // no key code of their own and do not depend on the keyboard layout.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A clock the test moves by hand.
struct TestClock
{
    // A fixed moment in UTC keeps the expected start and finish times the same in any time zone of
    // the machine.
    QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(10, 0), QTimeZone::utc());
    std::function<QDateTime()> function()
    {
        // The function refers to this object and does not copy the time, so a later change of now
        // is seen by the window. The clock must therefore stay where it is and outlive the window;
        // the tests declare it first, so that it is destroyed last.
        return [this] { return now; };
    }
};
} // namespace

// Qt Test runs initTestCase first and then the other slots in the order declared, calling a test
// once for each row of its _data function. Each test builds its own windows; only the temporary
// folder and the redirected paths are shared.
class TestQuizLab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shuffledScoresFollowTheirAnswers();
    void theAttemptHandedOn();
    void countdownEndsTheQuiz();
    void answeredInTimeStopsTheCountdown();
    void review_data();
    void review();
    void answersAreGroupedUnderTheirQuestion();
    void eachQuestionAndTheResultAreAnnounced();
    void enterPressesNext();
    void keyboardFocusIsVisible();
    void nameStep_data();
    void nameStep();
    void startUpKeepsTheResult();
    void unreachableFolderKeepsItOnThisComputer();
    void thirtyRunnersAtOnce();
    void helpListsTheSettings();

private:
    // Holds the redirected settings and the quiz file, and is deleted with the test object.
    // Several tests write the quiz under the same name there, which does no harm because the bytes
    // are the same each time.
    QTemporaryDir m_dir;
};

void TestQuizLab::initTestCase()
{
    common::installFontSubstitutes();
    QVERIFY(m_dir.isValid());
    // The student's data folder and settings of this test, not the machine's.
    QStandardPaths::setTestModeEnabled(true);
    // The test mode above does not move QSettings files, so both scopes are redirected here as
    // well. setPath affects only QSettings objects made after it, so this has to come before any
    // test reads settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_dir.filePath(QStringLiteral("etc-xdg")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
}

// The order counts from 0, and its lists of answers go by the place at which a question is shown,
// not by its number in the file. The first list, 2, 0, 1, therefore belongs to the third question,
// which is shown first: "екі", "нөл", "бес" become "бес", "екі", "нөл". A score that stayed at its
// old place would give "бес" 2 points instead of 5.
void TestQuizLab::shuffledScoresFollowTheirAnswers()
{
    quiz::RunOptions options;
    // The third question first, its answers as "бес", "екі", "нөл"; then the
    // first with its answers reversed; then the second as written.
    options.order = quiz::QuizOrder {{2, 0, 1}, {{2, 0, 1}, {2, 1, 0}, {0, 1, 2}}};
    const auto form = shown(options);
    QVERIFY(form);
    QCOMPARE(question(form.get()), QStringLiteral("Үшінші сұрақ"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("бес"));
    QVERIFY(choose(form.get(), QStringLiteral("бес")));
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    QCOMPARE(question(form.get()), QStringLiteral("Бірінші сұрақ"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("right"));
    QVERIFY(choose(form.get(), QStringLiteral("right")));
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    QVERIFY(choose(form.get(), QStringLiteral("wrong")));
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    // The points are 5 + 1 + 0 = 6, which is enough for A. The number after "из" is the count of
    // questions, not the highest score, so 6 of 3 is the expected text.
    QCOMPARE(question(form.get()), QStringLiteral("Тестирование завершено.\nПравильных ответов: 6 из 3.\nA"));

    // Each question and answer by its number in the file.
    const quiz::Attempt &attempt = form->attempt();
    // The list follows the order shown, while the numbers inside it count from 1 in the file.
    // "бес" was clicked at the first place and is recorded as answer 3 of question 3.
    QCOMPARE(attempt.answers.size(), 3);
    QCOMPARE(attempt.answers.at(0).question, 3);
    QCOMPARE(attempt.answers.at(0).answer, 3);
    QCOMPARE(attempt.answers.at(0).score, 5);
    QCOMPARE(attempt.answers.at(1).question, 1);
    QCOMPARE(attempt.answers.at(1).answer, 1);
    QCOMPARE(attempt.answers.at(2).question, 2);
    QCOMPARE(attempt.answers.at(2).answer, 1);
    QCOMPARE(attempt.answers.at(2).score, 0);
}

void TestQuizLab::theAttemptHandedOn()
{
    TestClock clock;
    quiz::RunOptions options;
    options.name = QStringLiteral("Әлиева Айгүл");
    options.group = QStringLiteral("9 Ә");
    options.clock = clock.function();
    const auto form = shown(options);
    QVERIFY(form);
    // The spy is connected before the first answer, so it would also catch a signal sent too
    // early.
    QSignalSpy finished(form.get(), &quiz::QuizWindow::attemptFinished);
    QVERIFY(choose(form.get(), QStringLiteral("right")));
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    // The clock moves between two answers, so the 75 seconds must appear as the difference between
    // the start and the finish.
    clock.now = clock.now.addSecs(75);
    QVERIFY(choose(form.get(), QStringLiteral("wrong")));
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    QVERIFY(choose(form.get(), QStringLiteral("екі")));
    // Choosing the last answer does not end the quiz; the attempt is handed on only when the
    // button is pressed.
    QVERIFY(finished.isEmpty());
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    QCOMPARE(finished.size(), 1);

    // The signal's argument is read, not the window's own attempt, because this is what a receiver
    // gets.
    const auto attempt = finished.at(0).at(0).value<quiz::Attempt>();
    QCOMPARE(attempt.name, QStringLiteral("Әлиева Айгүл"));
    QCOMPARE(attempt.group, QStringLiteral("9 Ә"));
    QCOMPARE(attempt.quizTitle, QStringLiteral("Сынақ"));
    QCOMPARE(attempt.quizHash, sampleQuiz().fileHash());
    QCOMPARE(attempt.quizHash.size(), 64);
    QVERIFY(!attempt.computer.isEmpty());
    QCOMPARE(attempt.started, QDateTime(QDate(2026, 12, 15), QTime(10, 0), QTimeZone::utc()));
    QCOMPARE(attempt.finished, attempt.started.addSecs(75));
    QVERIFY(!attempt.timedOut);
    // The total is 1 for "right", 0 for "wrong" and 2 for "екі". That reaches B at 3 but not A at
    // 6, while the maximum counts the best answer of each question: 1 + 1 + 5.
    QCOMPARE(attempt.total, 3);
    QCOMPARE(attempt.maximum, 7);
    QCOMPARE(attempt.grade, QStringLiteral("B"));
    // "Завершить" closes the window and hands on nothing more.
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
}

// The test moves the clock by hand, but the window notices it only when it next looks at the time.
// The checks after each move therefore poll, while the event loop runs.
void TestQuizLab::countdownEndsTheQuiz()
{
    TestClock clock;
    quiz::RunOptions options;
    options.timeLimitMs = 90'000;
    options.clock = clock.function();
    const auto form = shown(options);
    QVERIFY(form);
    QSignalSpy finished(form.get(), &quiz::QuizWindow::attemptFinished);
    auto *countdown = form->findChild<QLabel *>(QStringLiteral("Countdown"));
    QVERIFY(countdown && countdown->isVisible());
    QCOMPARE(countdown->text(), QStringLiteral("Осталось 01:30"));
    // This leaves 59.5 seconds, and the label is expected to show 01:00: a part of a second is
    // rounded up, so 00:00 does not appear while time remains.
    clock.now = clock.now.addMSecs(30'500);
    QTRY_COMPARE(countdown->text(), QStringLiteral("Осталось 01:00"));
    QVERIFY(choose(form.get(), QStringLiteral("right")));
    QTest::mouseClick(next(form.get()), Qt::LeftButton);

    // Time out on the second question, no answer chosen.
    clock.now = clock.now.addSecs(60);
    // 30.5 and 60 seconds have now passed, 90.5 in all against a limit of 90. The window ends the
    // quiz by itself, without a click.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(question(form.get()), QStringLiteral("Время на тест истекло.\nТестирование завершено.\n"
                                                  "Правильных ответов: 1 из 3.\nC"));
    QCOMPARE(countdown->text(), QStringLiteral("Время вышло"));
    QCOMPARE(next(form.get())->text(), QStringLiteral("Завершить"));
    QVERIFY(next(form.get())->isEnabled());
    QVERIFY(!answerButton(form.get(), 1)->isVisible());

    const quiz::Attempt &attempt = form->attempt();
    QVERIFY(attempt.timedOut);
    QCOMPARE(attempt.answers.size(), 3);
    QCOMPARE(attempt.answers.at(1).answer, 0); // on screen, unanswered
    QCOMPARE(attempt.answers.at(2).answer, 0); // never reached
    // An unreached question still carries its best score. Without it the maximum would drop below
    // 7 and the result would look better than it was.
    QCOMPARE(attempt.answers.at(2).best, 5);
    QCOMPARE(attempt.total, 1);
    QCOMPARE(attempt.maximum, 7);
    // The clock goes on; the quiz does not end twice.
    clock.now = clock.now.addSecs(60);
    // Moving the clock alone triggers nothing; the wait gives the window real time in which a
    // countdown still running would show itself.
    QTest::qWait(400);
    QCOMPARE(finished.size(), 1);
}

void TestQuizLab::answeredInTimeStopsTheCountdown()
{
    TestClock clock;
    quiz::RunOptions options;
    options.timeLimitMs = 60'000;
    options.clock = clock.function();
    const auto form = shown(options);
    QVERIFY(form);
    QSignalSpy finished(form.get(), &quiz::QuizWindow::attemptFinished);
    // The first two questions both have an answer "right", at different places, which is why the
    // choice goes by text. The sum is 1 + 1 + 5 = 7.
    for (const char *answer : {"right", "right", "бес"}) {
        QVERIFY(choose(form.get(), QString::fromUtf8(answer)));
        QTest::mouseClick(next(form.get()), Qt::LeftButton);
    }
    // No polling is needed here, since the last click has already handed the attempt on before it
    // returns.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!form->attempt().timedOut);
    QVERIFY(!form->findChild<QLabel *>(QStringLiteral("Countdown"))->isVisible());
    // The time running out later changes nothing.
    clock.now = clock.now.addSecs(120);
    QTest::qWait(400);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(question(form.get()), QStringLiteral("Тестирование завершено.\nПравильных ответов: 7 из 3.\nA"));
}

void TestQuizLab::review_data()
{
    QTest::addColumn<bool>("reviewOn");
    QTest::newRow("review on") << true;
    QTest::newRow("review off") << false;
}

void TestQuizLab::review()
{
    QFETCH(bool, reviewOn);
    quiz::RunOptions options;
    options.review = reviewOn;
    const auto form = shown(options);
    QVERIFY(form);
    auto *reviewButton = form->findChild<QPushButton *>(QStringLiteral("ReviewButton"));
    // The button exists from the start but stays hidden until the result, whatever the setting, so
    // the best answers cannot be read during the quiz.
    QVERIFY(!reviewButton->isVisible());
    QVERIFY(choose(form.get(), QStringLiteral("wrong")));
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    QVERIFY(choose(form.get(), QStringLiteral("right")));
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    QVERIFY(choose(form.get(), QStringLiteral("екі")));
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    QCOMPARE(reviewButton->isVisible(), reviewOn);
    // With the review off the hidden button is the whole check; the rest needs a review to open.
    if (!reviewOn)
        return;

    // By keyboard: Tab from "Завершить" to "Ответы", Enter opens the review.
    QCOMPARE(QApplication::focusWidget(), next(form.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), reviewButton);
    QTest::keyClick(reviewButton, Qt::Key_Return);
    // Enter on the focused "Ответы" must not reach "Завершить", which would close the quiz window.
    QVERIFY(form->isVisible());
    // The review is found among the quiz window's children, so it belongs to that window and is
    // deleted with it.
    auto *window = form->findChild<quiz::ReviewWindow *>();
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("ReviewTable"));
    QCOMPARE(table->rowCount(), 3);
    // Each row holds the question, the answer given, the best answer and the points earned. In the
    // last row "екі" earned 2, though "бес" would have given 5.
    const QList<QStringList> expected = {{"Бірінші сұрақ", "wrong", "right", "0"},
                                         {"Екінші сұрақ", "right", "right", "1"},
                                         {"Үшінші сұрақ", "екі", "бес", "2"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            QCOMPARE(table->item(row, column)->text(), expected.at(row).at(column));
    }
    // A screen reader reads the cells with their column's name.
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(2, 2);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("бес"));
    // Qt makes the header cells for the caller; handing them to its cache
    // is the way to delete them.
    const QList<QAccessibleInterface *> headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    // The name is copied out before the interfaces are deleted. The comparison comes last because
    // a failing QCOMPARE leaves the function at once and would skip the deletion.
    const QString header = headers.constFirst()->text(QAccessible::Name);
    for (QAccessibleInterface *made : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(made));
    QCOMPARE(header, QStringLiteral("Лучший ответ"));
}

void TestQuizLab::answersAreGroupedUnderTheirQuestion()
{
    const auto form = shown({});
    QVERIFY(form);
    for (int place = 1; place <= 3; ++place) {
        QAccessibleInterface *answer = QAccessible::queryAccessibleInterface(answerButton(form.get(), place));
        const auto labels = answer->relations(QAccessible::Label);
        // An answer may have more than one label, such as its own text, so it is enough that one
        // of them is the question.
        const bool byQuestion = std::any_of(labels.begin(), labels.end(), [](const auto &relation) {
            return relation.first->text(QAccessible::Name) == u"Бірінші сұрақ";
        });
        QVERIFY2(byQuestion, qPrintable(QString::number(place)));
        QCOMPARE(answer->parent()->role(), QAccessible::Grouping);
        QCOMPARE(answer->parent()->text(QAccessible::Name), QStringLiteral("Бірінші сұрақ"));
    }
    // The group must take the new question's name after each step; a name set once when the window
    // was built would pass the loop above but fail here.
    QVERIFY(choose(form.get(), QStringLiteral("right")));
    QTest::mouseClick(next(form.get()), Qt::LeftButton);
    QCOMPARE(QAccessible::queryAccessibleInterface(answerButton(form.get(), 2))->parent()->text(QAccessible::Name),
             QStringLiteral("Екінші сұрақ"));
}

void TestQuizLab::eachQuestionAndTheResultAreAnnounced()
{
    // A screen reader hears what the focus reaches. Qt tells it of each
    // focus change; so after "Дальше" the focus comes back to the window,
    // which the new question describes, and the answers' group is named by it.
    const auto form = shown({});
    QVERIFY(form);
    // QApplication::focusWidget gives null while no window of the program is active, so the focus
    // checks need the window activated, not merely shown.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto *group = form->findChild<QGroupBox *>(QStringLiteral("Answers"));
    QVERIFY(group);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
    QCOMPARE(window->text(QAccessible::Description), QStringLiteral("Бірінші сұрақ"));
    for (const QString &nextQuestion : {QStringLiteral("Екінші сұрақ"), QStringLiteral("Үшінші сұрақ")}) {
        // The focus rests on the window itself after each question, so one Tab has to reach the
        // first answer. Space then selects it and Enter moves on, all without the mouse.
        QTest::keyClick(form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), answerButton(form.get(), 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(question(form.get()), nextQuestion);
        QCOMPARE(QApplication::focusWidget(), form.get());
        QCOMPARE(window->text(QAccessible::Description), nextQuestion);
        QCOMPARE(QAccessible::queryAccessibleInterface(group)->text(QAccessible::Name), nextQuestion);
    }
    // The third question is answered outside the loop because the focus then goes to the button,
    // not back to the window.
    QTest::keyClick(form.get(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The result: the focus on "Завершить", the window described by the result.
    QCOMPARE(QApplication::focusWidget(), next(form.get()));
    QCOMPARE(window->text(QAccessible::Description), question(form.get()));
    QVERIFY(question(form.get()).startsWith(QStringLiteral("Тестирование завершено.")));
}

void TestQuizLab::enterPressesNext()
{
    const auto form = shown({});
    QVERIFY(form);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Nothing chosen: Enter does nothing.
    QTest::keyClick(form.get(), Qt::Key_Return);
    QCOMPARE(question(form.get()), QStringLiteral("Бірінші сұрақ"));
    // From an answer.
    QTest::keyClick(form.get(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Key_Enter is the key of the number pad and Key_Return the main one. Both are pressed in this
    // test, as Qt reports them as different keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(question(form.get()), QStringLiteral("Екінші сұрақ"));
    // From "Дальше" itself.
    QTest::keyClick(form.get(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // One Tab goes from the first answer straight to the button, past the other two answers. An
    // answer has to be chosen before this.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next(form.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(question(form.get()), QStringLiteral("Үшінші сұрақ"));
}

void TestQuizLab::keyboardFocusIsVisible()
{
    const auto form = shown({});
    QVERIFY(form);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto *frame = form->findChild<QFocusFrame *>();
    QVERIFY(frame);
    // The focus is on the window itself at first, so there is no answer to put a frame round.
    QVERIFY(!frame->isVisible());
    QTest::keyClick(form.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), answerButton(form.get(), 1));
    // The circle's own caption is cut off: a frame goes round the answer's text.
    auto *text = form->findChild<QLabel *>(QStringLiteral("Label2"));
    QTRY_VERIFY(frame->isVisible());
    // The label's rectangle is turned into the window's coordinates, since its own start at its
    // corner and could not be compared with the frame's place.
    QVERIFY(frame->geometry().contains(QRect(text->mapTo(form.get(), QPoint(0, 0)), text->size())));
    // The arrow key moves between the answers of a group, and the frame has to follow to the
    // second answer's text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTRY_VERIFY(frame->geometry().contains(
        QRect(form->findChild<QLabel *>(QStringLiteral("Label3"))->mapTo(form.get(), QPoint(0, 0)), text->size())));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next(form.get()));
    // The frame is for the answers only, so it goes away once the focus is on the button.
    QTRY_VERIFY(!frame->isVisible());
}

// The rows cover what may start a quiz: both fields must hold more than blanks. Blanks at the ends
// are removed and runs inside become one, so "  Иванов   Иван " is kept as "Иванов Иван". For rows
// that cannot start, the kept name is not compared.
void TestQuizLab::nameStep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("canStart");
    QTest::addColumn<QString>("keptName");
    QTest::newRow("both given") << "Әлиева Айгүл" << "9 Ә" << true << "Әлиева Айгүл";
    QTest::newRow("trimmed") << "  Иванов   Иван " << " 10Б " << true << "Иванов Иван";
    QTest::newRow("Latin letters") << "Smith John" << "7" << true << "Smith John";
    QTest::newRow("no class") << "Әлиева Айгүл" << "" << false << "";
    QTest::newRow("blanks for a name") << "   " << "9" << false << "";
}

void TestQuizLab::nameStep()
{
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(bool, canStart);
    quiz::NameDialog step(QStringLiteral("Сынақ"));
    step.show();
    QVERIFY(QTest::qWaitForWindowExposed(&step));
    auto *start = step.findChild<QPushButton *>(QStringLiteral("StartButton"));
    QCOMPARE(start->text(), QStringLiteral("Начать"));
    // Both fields are still empty, so the button must be disabled before anything is typed.
    QVERIFY(!start->isEnabled());
    // Labelled as the lab expects, the fields named by their labels.
    QStringList labels;
    for (QLabel *label : step.findChildren<QLabel *>())
        labels << label->text();
    QVERIFY(labels.contains(QStringLiteral("Фамилия, имя")));
    QVERIFY(labels.contains(QStringLiteral("Класс")));
    auto *nameEdit = step.findChild<QLineEdit *>(QStringLiteral("NameEdit"));
    auto *groupEdit = step.findChild<QLineEdit *>(QStringLiteral("ClassEdit"));
    QCOMPARE(nameEdit->accessibleName(), QStringLiteral("Фамилия, имя"));
    typeText(nameEdit, name);
    typeText(groupEdit, group);
    QCOMPARE(start->isEnabled(), canStart);
    // Enter must not get round the disabled button. A new dialog's result is Rejected, so for a
    // row that cannot start the next check also holds when the key did nothing.
    QTest::keyClick(groupEdit, Qt::Key_Return);
    QCOMPARE(step.result() == QDialog::Accepted, canStart);
    if (canStart) {
        QTEST(step.name(), "keptName");
        QCOMPARE(step.group(), group.simplified());
    }
}

namespace {
// The file is closed at the end of this function, so the bytes are on disk before a runner reads
// them. A failed QVERIFY here marks the test as failed but returns only to the caller, which goes
// on.
void writeQuiz(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kQuiz);
}

// Answers the name step once it shows.
void answerNameStep(QObject *context, const QString &name, const QString &group)
{
    // Call this before the start-up, which does not return while the name step is open. The timer
    // fires once an event loop runs, and that is the loop of the step itself. The texts are
    // captured by value because this function has long returned by then.
    QTimer::singleShot(0, context, [name, group] {
        QTRY_VERIFY(qobject_cast<quiz::NameDialog *>(QApplication::activeModalWidget()));
        auto *step = qobject_cast<quiz::NameDialog *>(QApplication::activeModalWidget());
        typeText(step->findChild<QLineEdit *>(QStringLiteral("NameEdit")), name);
        typeText(step->findChild<QLineEdit *>(QStringLiteral("ClassEdit")), group);
        QTest::mouseClick(step->findChild<QPushButton *>(QStringLiteral("StartButton")), Qt::LeftButton);
    });
}

// Takes the first place each time: in the file's order "right", "wrong" and "екі", 1 + 0 + 2 = 3
// points. It stops at the result and leaves "Завершить" unpressed, so a saved file shows that the
// result is kept before the window closes.
void finishQuiz(QWidget *form)
{
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(answerButton(form, 1), Qt::LeftButton, {}, answerButton(form, 1)->rect().center());
        QTest::mouseClick(next(form), Qt::LeftButton);
    }
}
} // namespace

void TestQuizLab::startUpKeepsTheResult()
{
    const QString path = m_dir.filePath(QStringLiteral("сынақ.txt"));
    writeQuiz(path);
    QTemporaryDir results;
    QVERIFY(results.isValid());
    answerNameStep(this, QStringLiteral("Бек Арман"), QStringLiteral("9А"));
    ModalCatcher catcher;
    // The arguments are those of a command line, with the program's name first.
    const auto form = quiz::startQuiz({QStringLiteral("Test.exe"), QStringLiteral("--results"), results.path(), path});
    QVERIFY(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    finishQuiz(form.get());
    QVERIFY(catcher.texts().isEmpty());
    // Hidden files are listed too, so a temporary file left behind by the saving would make the
    // count more than one.
    const QStringList files = QDir(results.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 1);
    QFile file(QDir(results.path()).filePath(files.constFirst()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A file that cannot be read gives no attempt but a text of the problem, so the attempt is
    // checked before its fields are used.
    const quiz::ResultRead read = quiz::readResultFile(file.readAll());
    QVERIFY2(read.attempt, qPrintable(read.problem));
    QCOMPARE(read.attempt->name, QStringLiteral("Бек Арман"));
    QCOMPARE(read.attempt->group, QStringLiteral("9А"));
    QCOMPARE(read.attempt->total, 3);
}

void TestQuizLab::unreachableFolderKeepsItOnThisComputer()
{
    const QString path = m_dir.filePath(QStringLiteral("сынақ.txt"));
    writeQuiz(path);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A plain file stands where a folder is needed, so "share/results" can be neither opened nor
    // created. Unlike a folder without write permission, this also stops a test run by an
    // administrator.
    QFile blocker(dir.filePath(QStringLiteral("share")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    quiz::Settings settings;
    settings.resultsFolder = blocker.fileName() + QStringLiteral("/results"); // the share is down
    // A result left here by an earlier run would upset the counts of 1 and 0 expected below.
    QDir(quiz::pendingFolder()).removeRecursively();

    ModalCatcher catcher;
    auto form = quiz::startQuiz({QStringLiteral("Test.exe"), path}, settings);
    QVERIFY(form);
    form->show();
    finishQuiz(form.get());
    // The student is told once, with the folder's name and the promise that the result will be
    // handed over later.
    QTRY_COMPARE(catcher.texts().size(), 1);
    QVERIFY2(catcher.texts().constFirst().startsWith(
                 QStringLiteral("Результат не удалось сохранить в папку результатов:\n") + settings.resultsFolder),
             qPrintable(catcher.texts().constFirst()));
    QVERIFY(catcher.texts().constFirst().contains(QStringLiteral("будет передан")));
    QCOMPARE(QDir(quiz::pendingFolder()).entryList(QDir::Files).size(), 1);
    form.reset();

    // The next start that reaches the folder delivers it.
    QVERIFY(blocker.remove());
    // With the blocking file gone, the same path can now be made as a folder, so the settings need
    // no change.
    QVERIFY(QDir().mkpath(settings.resultsFolder));
    form = quiz::startQuiz({QStringLiteral("Test.exe"), path}, settings);
    QVERIFY(form);
    // The counts are checked without showing the window or waiting: the delivery is done by the
    // time the start-up returns. The file has moved, leaving one copy in the results and none
    // behind.
    QCOMPARE(QDir(quiz::pendingFolder()).entryList(QDir::Files).size(), 0);
    QCOMPARE(QDir(settings.resultsFolder).entryList(QDir::Files).size(), 1);
}

// Real processes are used, not windows in this one, because the point is that separate programs
// write to one folder at the same moment. The test needs the built runner, found through an
// environment variable.
void TestQuizLab::thirtyRunnersAtOnce()
{
    const QString program = QDir(qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR")).filePath(QStringLiteral("Test.exe"));
    QVERIFY2(QFile::exists(program), "the runner is built in the textbook folder");
    const QString path = m_dir.filePath(QStringLiteral("сынақ.txt"));
    writeQuiz(path);
    QTemporaryDir lab;
    QVERIFY(lab.isValid());
    const QString results = lab.filePath(QStringLiteral("нәтижелер"));
    QVERIFY(QDir().mkdir(results));
    // The lab's settings: no name step (the account names the student), and
    // a time limit so short that every runner ends, and saves, by itself.
    QVERIFY(QDir().mkpath(lab.filePath(QStringLiteral("config/Ondaskor"))));
    {
        // The braces matter: QSettings writes its file at the latest when it is destroyed, so the
        // settings are on disk before the first runner starts.
        QSettings conf(lab.filePath(QStringLiteral("config/Ondaskor/Test.conf")), QSettings::IniFormat);
        conf.setValue(QStringLiteral("Results/Folder"), results);
        conf.setValue(QStringLiteral("Quiz/AskName"), false);
        conf.setValue(QStringLiteral("Quiz/Shuffle"), true);
        // 0.02 minutes is 1.2 seconds, after which a runner ends its quiz with no one at the
        // keyboard.
        conf.setValue(QStringLiteral("Quiz/TimeLimitMinutes"), QStringLiteral("0.02"));
    }

    constexpr int runners = 30;
    std::vector<std::unique_ptr<QProcess>> processes;
    QSet<QString> students;
    for (int i = 0; i < runners; ++i) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The number is padded to two digits, giving "оқушы-00" to "оқушы-29", so each runner has
        // a name of its own by which its file is known.
        const QString student = QStringLiteral("оқушы-%1").arg(i, 2, 10, QChar(u'0'));
        students.insert(student);
        environment.insert(QStringLiteral("USER"), student);
        // Each runner has its own home folder, so they do not share local data, while the settings
        // folder is the same for all and gives them the same results folder.
        environment.insert(QStringLiteral("HOME"), lab.filePath(QStringLiteral("home-%1").arg(i)));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), lab.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The start does not wait for the runner, so the thirty overlap. Waiting here for each to
        // save would turn the test into thirty runs in a row.
        process->start(program, {path});
        // A QProcess can be neither copied nor moved, so the vector holds pointers. If a check
        // fails early, destroying them also ends the runners still open.
        processes.push_back(std::move(process));
    }
    const auto saved = [&] { return QDir(results).entryList({QStringLiteral("*.result")}, QDir::Files).size(); };
    // The time allowed is far longer than the quiz, since thirty programs starting together can be
    // slow on a busy machine.
    QTRY_COMPARE_WITH_TIMEOUT(saved(), runners, 120'000);
    for (const auto &process : processes) {
        QCOMPARE(process->state(), QProcess::Running); // it waits for "Завершить"
        // The results are already saved, so ending the runners by force loses nothing; the wait
        // lets each one end before the folder is read.
        process->kill();
        process->waitForFinished();
    }

    // Nothing lost, nothing mixed: each file whole and one student's.
    QSet<QString> found;
    // This list takes in hidden files and any suffix, not only the results counted above, so a
    // half-written leftover would be read here and fail.
    for (const QString &name : QDir(results).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(results).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const quiz::ResultRead read = quiz::readResultFile(file.readAll());
        QVERIFY2(read.attempt, qPrintable(name + QStringLiteral(": ") + read.problem));
        QVERIFY(read.attempt->timedOut);
        // No one answered, yet all three questions are recorded, as for any quiz that runs out of
        // time.
        QCOMPARE(read.attempt->answers.size(), 3);
        found.insert(read.attempt->name);
    }
    // Comparing the names shows a result overwritten or mixed up: with thirty files, a student
    // saved twice means another one is missing.
    QCOMPARE(found, students);
}

void TestQuizLab::helpListsTheSettings()
{
    const QString program = QDir(qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR")).filePath(QStringLiteral("Test.exe"));
    QVERIFY2(QFile::exists(program), "the runner is built in the textbook folder");
    QProcess process;
    // Runs the built program itself, so the check covers the text a teacher sees on the console.
    // It must end by itself with code 0, without opening a quiz.
    process.start(program, {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    // The names must match those the settings file and the command line use; a failure prints the
    // one that is missing from the help.
    for (const char *expected : {"/etc/xdg/Ondaskor/Test.conf", "[Results]", "Folder=", "[Quiz]", "Shuffle=",
                                 "TimeLimitMinutes=", "Review=", "AskName=", "--results", "--summary", "--quiz",
                                 "--csv-separator", "--check"})
        QVERIFY2(help.contains(QLatin1StringView(expected)), expected);
}

// Makes the application object and runs the tests. The class is declared in a source file, not a
// header, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestQuizLab)
#include "tst_quizlab.moc"
