// The quiz window driven as a student would: answers clicked, "Дальше" and
// "Завершить" pressed, the result read off the screen; its start-up from the
// command line, and the windowless check teachers run.
#include "tests/support/ModalCatcher.h"
#include "quiz/QuizParser.h"
#include "quiz/Startup.h"
#include "quiz/QuizWindow.h"
#include "common/Application.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {
// Title, grades "A" (threshold 3), "B" (2), "C" (1), "D" (0), then the blocks.
QByteArray quizText(const QByteArray &blocks, const QByteArray &thresholds = "3 2 1 0")
{
    // The thresholds are one string split at blanks, and the loop below reads entries 0 to 3, so
    // at least four numbers are needed.
    const QList<QByteArray> limits = thresholds.split(' ');
    QByteArray text = "Сынақ\n";
    const char grades[] = "ABCD";
    for (int i = 0; i < 4; ++i)
        text += QByteArray(1, grades[i]) + '\n' + limits.at(i) + '\n';
    return text + blocks;
}

// A block whose answers score the given numbers.
QByteArray block(const QByteArray &question, int first, int second, int third)
{
    // Seven lines again, but with a free score for each answer, so weights and negative scores can
    // be tried as well as 0 and 1.
    return question + "\nбірінші\n" + QByteArray::number(first) + "\nекінші\n" + QByteArray::number(second)
         + "\nүшінші\n" + QByteArray::number(third) + '\n';
}

// The result is null if the text has a fault or the window doesn't get shown in time. Each test
// must therefore check the pointer before it uses the form. The form is destroyed when the
// returned pointer goes out of scope.
std::unique_ptr<quiz::QuizWindow> shownForm(const QByteArray &text)
{
    quiz::ParseResult parsed = quiz::parseQuiz(text);
    if (!parsed.ok())
        return nullptr;
    // The quiz is moved into the window, so parsed.quiz must not be read after this.
    auto form = std::make_unique<quiz::QuizWindow>(std::move(parsed.quiz));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

template<typename Control>
Control *control(QWidget *form, const char *name)
{
    // The search goes by object name and type, and gives null if either doesn't fit. Callers use
    // the pointer directly, so a renamed control shows up as a crash in these tests.
    return form->findChild<Control *>(QString::fromLatin1(name));
}

QRadioButton *answerButton(QWidget *form, int answer)
{
    // Answers are numbered from 1, as in the object names. The temporary byte array lives until
    // the end of this full expression, long enough for the lookup.
    return control<QRadioButton>(form, QByteArray("RadioButton" + QByteArray::number(answer)).constData());
}

void clickAnswer(QWidget *form, int answer)
{
    QRadioButton *button = answerButton(form, answer);
    // The click goes to the middle of the button's own rectangle, the small circle, not to the
    // label beside it.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// While no answer is chosen no control holds the keyboard focus.
bool noControlHasFocus(QWidget *form)
{
    // findChildren goes through all levels below the form but doesn't return the form itself, so
    // the form may hold the focus without failing this.
    const QList<QWidget *> controls = form->findChildren<QWidget *>();
    return std::none_of(controls.begin(), controls.end(), [](QWidget *w) { return w->hasFocus(); });
}

QString inFolder(QString text, const QTemporaryDir &dir)
{
    // Every "%1" is replaced, and a text without one comes back unchanged. The parameter is a
    // copy, because replace works in place.
    return text.replace(QStringLiteral("%1"), dir.path());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is closed when this object goes out of scope, so the bytes are written out by the
    // time the caller opens the path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestQuizWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controlsFollowTheirTable_data();
    void controlsFollowTheirTable();
    void firstQuestionWaitsForAnAnswer();
    void answeringMovesOn();
    void results_data();
    void results();
    void quizWithoutQuestions();
    void resultLabelGrowsAndAnswersHide();
    void finishClosesTheWindow();
    void keyboardChoosesAnAnswer();
    void screenReaderTakesTheQuiz();
    void startUpRefusals_data();
    void startUpRefusals();
    void startUpWithAGoodFile();
    void check_data();
    void check();
    void checkFromTheCommandLine();
};

// This runs once before the other slots, so the substitutes are in place before any form is
// created and its texts are measured.
void TestQuizWindow::initTestCase()
{
    // The fonts the runner itself gets from its application object.
    common::installFontSubstitutes();
}

// Each rectangle is x, y, width and height. The three answer rows are 40 pixels apart, at 64, 104
// and 144; the second radio button sits one pixel lower and is two pixels shorter than that
// pattern.
void TestQuizWindow::controlsFollowTheirTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Label1") << "Label1" << QRect(16, 16, 353, 41);
    QTest::newRow("RadioButton1") << "RadioButton1" << QRect(16, 64, 17, 17);
    QTest::newRow("Label2") << "Label2" << QRect(40, 64, 342, 41);
    QTest::newRow("RadioButton2") << "RadioButton2" << QRect(16, 105, 17, 15);
    QTest::newRow("Label3") << "Label3" << QRect(40, 104, 342, 41);
    QTest::newRow("RadioButton3") << "RadioButton3" << QRect(16, 144, 17, 17);
    QTest::newRow("Label4") << "Label4" << QRect(40, 144, 342, 41);
    QTest::newRow("Button1") << "Button1" << QRect(8, 192, 89, 25);
}

void TestQuizWindow::controlsFollowTheirTable()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    const auto form = shownForm(quizText(block("q", 1, 0, 0)));
    QVERIFY(form);
    // The lookup uses the base class QWidget because the table mixes labels, radio buttons and a
    // push button.
    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    QVERIFY(widget->isVisible());
    // size() leaves out the frame the window system adds, so it doesn't depend on the desktop's
    // decorations.
    QCOMPARE(form->size(), QSize(404, 218)); // outer 412 × 252
    QCOMPARE(form->windowTitle(), QStringLiteral("Сынақ"));
}

void TestQuizWindow::firstQuestionWaitsForAnAnswer()
{
    const auto form = shownForm(quizText(block("Қай компонент батырма?", 0, 1, 0)));
    QVERIFY(form);
    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(), QStringLiteral("Қай компонент батырма?"));
    QCOMPARE(control<QLabel>(form.get(), "Label2")->text(), QStringLiteral("бірінші"));
    QCOMPARE(control<QLabel>(form.get(), "Label3")->text(), QStringLiteral("екінші"));
    QCOMPARE(control<QLabel>(form.get(), "Label4")->text(), QStringLiteral("үшінші"));
    // The circles' captions are cut off; a screen reader reads the answers.
    QCOMPARE(answerButton(form.get(), 1)->accessibleName(), QStringLiteral("бірінші"));
    QCOMPARE(answerButton(form.get(), 3)->accessibleName(), QStringLiteral("үшінші"));

    auto *next = control<QPushButton>(form.get(), "Button1");
    QCOMPARE(next->text(), QStringLiteral("Дальше"));
    QVERIFY(!next->isEnabled());
    // A click on the disabled button must change nothing, so the next check expects the same
    // question.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(), QStringLiteral("Қай компонент батырма?"));
    for (int answer = 1; answer <= 3; ++answer)
        QVERIFY(!answerButton(form.get(), answer)->isChecked());
    QVERIFY(noControlHasFocus(form.get()));

    clickAnswer(form.get(), 2);
    QVERIFY(answerButton(form.get(), 2)->isChecked());
    // Choosing an answer is what enables the button; firstQuestionWaitsForAnAnswer has shown it
    // disabled until here.
    QVERIFY(next->isEnabled());
}

// After the step to the second question the form must be back in its waiting state: new text, no
// answer checked, the button disabled and no focus on any control.
void TestQuizWindow::answeringMovesOn()
{
    const auto form = shownForm(quizText(block("first", 1, 0, 0) + block("second", 0, 0, 1)));
    QVERIFY(form);
    auto *next = control<QPushButton>(form.get(), "Button1");
    clickAnswer(form.get(), 1);
    clickAnswer(form.get(), 3); // the group keeps one answer
    QVERIFY(!answerButton(form.get(), 1)->isChecked());
    QTest::mouseClick(next, Qt::LeftButton);

    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(), QStringLiteral("second"));
    QVERIFY(!next->isEnabled());
    for (int answer = 1; answer <= 3; ++answer) {
        QVERIFY(!answerButton(form.get(), answer)->isChecked());
        QVERIFY(answerButton(form.get(), answer)->isVisible());
    }
    QVERIFY(noControlHasFocus(form.get()));
}

// The "answers" column gives one answer number, from 1 to 3, for each question. The number printed
// in the result is the sum of the scores of those answers, not a count of right ones, and the
// grade follows from the same sum.
void TestQuizWindow::results_data()
{
    QTest::addColumn<QByteArray>("quiz");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("result");
    const QString done = QStringLiteral("Тестирование завершено.\nПравильных ответов: ");
    const QByteArray rightFirst = block("q", 1, 0, 0);

    QTest::newRow("all right, best grade")
        << quizText(rightFirst + rightFirst + rightFirst) << QList<int> {1, 1, 1} << done + "3 из 3.\nA";
    // The scores are 1 + 0 + 1 = 2. The threshold of B is 2, and being equal is enough.
    QTest::newRow("total equal to a threshold")
        << quizText(rightFirst + rightFirst + rightFirst) << QList<int> {1, 2, 1} << done + "2 из 3.\nB";
    QTest::newRow("none right")
        << quizText(rightFirst + rightFirst) << QList<int> {3, 2} << done + "0 из 2.\nD";
    // A total of 1 is below all four thresholds, 5, 4, 3 and 2, and the last grade is given
    // anyway.
    QTest::newRow("no threshold reached gives the fourth grade")
        << quizText(rightFirst + rightFirst, "5 4 3 2") << QList<int> {1, 3} << done + "1 из 2.\nD";
    // 5 + 10 = 15, which is more than the two questions; the text prints both numbers as they are.
    QTest::newRow("weighted scores exceed the questions")
        << quizText(block("q", 5, 2, 0) + block("q", 0, 10, 1), "12 7 3 0") << QList<int> {1, 2}
        << done + "15 из 2.\nA";
    // -2 + -1 = -3, which is below -2, so the first three grades are missed and D is left.
    QTest::newRow("negative scores")
        << quizText(block("q", 1, -2, 0) + block("q", -1, 1, 0), "2 0 -2 -9") << QList<int> {2, 1}
        << done + "-3 из 2.\nD";
    QTest::newRow("negative threshold reached")
        << quizText(block("q", 1, -2, 0) + block("q", -1, 1, 0), "2 0 -2 -9") << QList<int> {2, 3}
        << done + "-2 из 2.\nC";
    // 2 × 2147483647 = 4294967294. Kept in 32 bits the sum would wrap to -2 and give D.
    QTest::newRow("scores beyond 32 bits")
        << quizText(block("q", 2147483647, 0, 0) + block("q", 2147483647, 0, 0), "3 2 1 0") << QList<int> {1, 1}
        << done + "4294967294 из 2.\nA";
}

void TestQuizWindow::results()
{
    QFETCH(QByteArray, quiz);
    QFETCH(QList<int>, answers);
    QFETCH(QString, result);
    const auto form = shownForm(quiz);
    QVERIFY(form);
    auto *next = control<QPushButton>(form.get(), "Button1");
    // The loop answers and goes on once per entry, so a row needs as many entries as its quiz has
    // questions. The button must be disabled at each new question and enabled after the click.
    for (const int answer : answers) {
        QVERIFY(!next->isEnabled());
        clickAnswer(form.get(), answer);
        QVERIFY(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
    }
    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(), result);
    QCOMPARE(next->text(), QStringLiteral("Завершить"));
    QVERIFY(next->isEnabled());
}

// With nothing to answer the button can't wait for a choice, so it is enabled from the start and
// the first press leads to the result. The total is 0, which misses the threshold 1 and reaches 0,
// hence B.
void TestQuizWindow::quizWithoutQuestions()
{
    const auto form = shownForm(quizText({}, "1 0 -1 -2"));
    QVERIFY(form);
    auto *next = control<QPushButton>(form.get(), "Button1");
    QVERIFY(next->isEnabled());
    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(), QString());
    QCOMPARE(control<QLabel>(form.get(), "Label2")->text(), QString());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(),
             QStringLiteral("Тестирование завершено.\nПравильных ответов: 0 из 0.\nB"));
    QCOMPARE(next->text(), QStringLiteral("Завершить"));
}

void TestQuizWindow::resultLabelGrowsAndAnswersHide()
{
    // A grade text too long for the question's two lines.
    QByteArray text = quizText(block("q", 1, 0, 0), "1 0 0 0");
    // The line breaks on both sides make sure that just the grade line is replaced. The threshold
    // of this grade is 1 and the clicked answer scores 1, so it is the long text that is shown.
    text.replace("\nA\n", "\nӨте жақсы! Сіз Delphi ортасы мен Object Pascal тілінің негіздерін толық меңгердіңіз.\n");
    const auto form = shownForm(text);
    QVERIFY(form);
    auto *result = control<QLabel>(form.get(), "Label1");
    clickAnswer(form.get(), 1);
    QTest::mouseClick(control<QPushButton>(form.get(), "Button1"), Qt::LeftButton);

    // The label keeps its width and may grow downwards only, so the long grade has to wrap.
    QCOMPARE(result->width(), 353);
    QVERIFY2(result->height() > 41, qPrintable(QString::number(result->height())));
    // The result has two lines of its own before the grade, and the long grade takes at least two
    // more at this width. That is where the four line heights in the next check come from.
    QCOMPARE(result->height(), result->heightForWidth(353));
    // Every line of the text is inside the label.
    QVERIFY(result->height() >= 4 * result->fontMetrics().lineSpacing());
    // The answers make room for the taller label, which would otherwise lie on top of them.
    for (const char *name : {"RadioButton1", "RadioButton2", "RadioButton3", "Label2", "Label3", "Label4"})
        QVERIFY2(!form->findChild<QWidget *>(QString::fromLatin1(name))->isVisible(), name);
}

// The same button is pressed twice with different effects: the first press shows the result and
// leaves the window open, the second closes it.
void TestQuizWindow::finishClosesTheWindow()
{
    const auto form = shownForm(quizText(block("q", 1, 0, 0)));
    QVERIFY(form);
    auto *next = control<QPushButton>(form.get(), "Button1");
    clickAnswer(form.get(), 1);
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(form->isVisible());
    // The quiz window is the program's only window: closing it ends the run.
    QVERIFY(form->isWindow());
    QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
    QTest::mouseClick(next, Qt::LeftButton);
    // The check is repeated for a while, so it doesn't matter if the window disappears a little
    // after the click.
    QTRY_VERIFY(!form->isVisible());
}

void TestQuizWindow::keyboardChoosesAnAnswer()
{
    const auto form = shownForm(quizText(block("q", 0, 1, 0) + block("q2", 1, 0, 0)));
    QVERIFY(form);
    // Keyboard focus exists just in the active window, so without this and the wait below the Tab
    // key would have no visible effect.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QVERIFY(noControlHasFocus(form.get()));
    auto *next = control<QPushButton>(form.get(), "Button1");
    QTest::keyClick(form.get(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), answerButton(form.get(), 1));
    // Reaching a radio button with Tab must not choose it; the Space key below does that.
    QVERIFY(!answerButton(form.get(), 1)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(answerButton(form.get(), 1)->isChecked());
    QVERIFY(next->isEnabled());
    // In a group of exclusive buttons the arrow key moves the focus and the choice together, so
    // answer 2 is now the one that counts.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(answerButton(form.get(), 2)->isChecked());
    // The group is a single stop for the Tab key, so the focus goes from answer 2 straight to the
    // button and doesn't visit answer 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(), QStringLiteral("q2"));
    QVERIFY(noControlHasFocus(form.get()));
    clickAnswer(form.get(), 3);
    QTest::mouseClick(next, Qt::LeftButton);
    // Answer 2 of the first question scored 1 and answer 3 of the second scored 0. The total of 1
    // reaches the threshold of C.
    QCOMPARE(control<QLabel>(form.get(), "Label1")->text(),
             QStringLiteral("Тестирование завершено.\nПравильных ответов: 1 из 2.\nC"));
}

namespace {
// What a screen reader does to activate a control: one of the actions its
// accessible interface offers.
bool activate(QWidget *control, const QString &action)
{
    // The interface belongs to Qt's accessibility cache and must not be deleted here. The function
    // returns false if the control has no interface or doesn't offer the action, so a test can
    // tell that from an action without effect.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible || !accessible->actionInterface()
        || !accessible->actionInterface()->actionNames().contains(action))
        return false;
    accessible->actionInterface()->doAction(action);
    return true;
}
} // namespace

// The choice goes from answer 2 to 3 and back before the button is pressed, so a window that added
// a score at each activation would reach 1 + 0 + 1 + 5 = 7. The expected result is 1 + 5 = 6.
void TestQuizWindow::screenReaderTakesTheQuiz()
{
    // Qt carries out a screen reader's activation of a radio button as a toggle.
    const QString action = QAccessibleActionInterface::toggleAction();
    const auto form = shownForm(quizText(block("q1", 0, 1, 0) + block("q2", 5, 0, 0)));
    QVERIFY(form);
    auto *next = control<QPushButton>(form.get(), "Button1");
    QVERIFY(activate(answerButton(form.get(), 2), action));
    // An accessible action may take effect after doAction has returned, so the state is polled
    // instead of read once.
    QTRY_VERIFY(answerButton(form.get(), 2)->isChecked());
    QTRY_VERIFY(next->isEnabled());
    // Another answer of the same question: still one chosen, counted once.
    QVERIFY(activate(answerButton(form.get(), 3), action));
    QTRY_VERIFY(answerButton(form.get(), 3)->isChecked());
    QVERIFY(!answerButton(form.get(), 2)->isChecked());
    QVERIFY(activate(answerButton(form.get(), 2), action));
    QTRY_VERIFY(answerButton(form.get(), 2)->isChecked());
    QVERIFY(activate(next, QAccessibleActionInterface::pressAction()));
    QTRY_COMPARE(control<QLabel>(form.get(), "Label1")->text(), QStringLiteral("q2"));
    // The program's unchecking for the next question is no answer.
    QVERIFY(!next->isEnabled());

    // The button was disabled a moment ago, so its change to enabled can come from this activation
    // alone.
    QVERIFY(activate(answerButton(form.get(), 1), action));
    QTRY_VERIFY(next->isEnabled());
    QVERIFY(activate(next, QAccessibleActionInterface::pressAction()));
    QTRY_COMPARE(control<QLabel>(form.get(), "Label1")->text(),
                 QStringLiteral("Тестирование завершено.\nПравильных ответов: 6 из 2.\nA"));
    QCOMPARE(next->text(), QStringLiteral("Завершить"));
}

// Each row ends with a message and no window. The row for an empty argument expects the same text
// as the one with no argument at all.
void TestQuizWindow::startUpRefusals_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file is written
    QTest::addColumn<QString>("argument");    // "%1" stands for the temporary folder
    QTest::addColumn<bool>("noArgument");
    QTest::addColumn<QString>("message");
    const QString noName = QStringLiteral("В командной строке запуска программы\nнадо указать имя файла теста.");
    QTest::newRow("no argument") << QByteArray() << QString() << true << noName;
    QTest::newRow("empty argument") << QByteArray() << QString() << false << noName;
    QTest::newRow("missing file") << QByteArray() << "%1/жоқ.txt" << false
                                  << "Ошибка обращения к файлу теста: %1/жоқ.txt";
    QTest::newRow("a folder") << QByteArray() << "%1" << false << "Ошибка обращения к файлу теста: %1";
    QTest::newRow("score not an integer")
        << quizText(block("q", 1, 0, 0) + "q\na\n1\nb\nбір\nc\n0\n") << "%1/сынақ 1.txt" << false
        << "Ошибка в файле теста: %1/сынақ 1.txt\nСтрока 21: 'бір' is not a valid integer value";
    QTest::newRow("ends inside a block")
        << quizText("q\na\n1\nb\n") << "%1/t.txt" << false
        << "Ошибка в файле теста: %1/t.txt\nСтрока 14: файл кончается внутри вопроса 1 (он начат в строке 10): "
           "нет строки «балл за ответ 2»";
    QTest::newRow("UTF-8 byte-order mark on Windows-1251 lines")
        << "\xEF\xBB\xBF" + quizText(block("\xCA\xE0\xEA\xEE\xE9?", 1, 0, 0)).replace("\nB\n", "\n\xC1\n")
        << "%1/t.txt" << false
        << "Ошибка в файле теста: %1/t.txt\nСтрока 4: строка не в кодировке UTF-8, хотя метка в начале файла "
           "объявляет UTF-8\nСтрока 10: строка не в кодировке UTF-8, хотя метка в начале файла объявляет UTF-8";
    QTest::newRow("many faults, five shown")
        << quizText(QByteArray("q\na\nx\nb\ny\nc\nz\n").repeated(3)) << "%1/t.txt" << false
        << "Ошибка в файле теста: %1/t.txt\nСтрока 12: 'x' is not a valid integer value\n"
           "Строка 14: 'y' is not a valid integer value\nСтрока 16: 'z' is not a valid integer value\n"
           "Строка 19: 'x' is not a valid integer value\nСтрока 21: 'y' is not a valid integer value\n"
           "Всего ошибок: 9.";
}

void TestQuizWindow::startUpRefusals()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, argument);
    QFETCH(bool, noArgument);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    argument = inFolder(argument, dir);
    // An argument without contents is left alone: the path then names a missing file, the folder
    // itself or nothing.
    if (!contents.isEmpty())
        writeFile(argument, contents);

    // The catcher must exist before startQuiz is called, since a message box that nobody closes
    // would hold up the test.
    ModalCatcher catcher;
    QStringList arguments {QStringLiteral("Test.exe")};
    if (!noArgument)
        arguments << argument;
    const auto form = quiz::startQuiz(arguments);
    QVERIFY(!form);
    // Comparing the whole list also checks that exactly one box appeared.
    QCOMPARE(catcher.texts(), QStringList {inFolder(message, dir)});
    QCOMPARE(catcher.boxes().constFirst().icon, QMessageBox::NoIcon);
}

void TestQuizWindow::startUpWithAGoodFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("бос орын бар.txt"));
    // The file name contains blanks and Kazakh letters, and it must reach the file system as one
    // unchanged argument.
    writeFile(path, quizText(block("Бірінші сұрақ", 1, 0, 0)));
    ModalCatcher catcher;
    const auto form = quiz::startQuiz({QStringLiteral("Test.exe"), path});
    QVERIFY(form);
    QVERIFY(catcher.texts().isEmpty());
    QCOMPARE(form->windowTitle(), QStringLiteral("Сынақ"));
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Бірінші сұрақ"));
}

// The files are named 0.txt, 1.txt and so on by their place in the list, which is how the expected
// output refers to them.
void TestQuizWindow::check_data()
{
    QTest::addColumn<QList<QByteArray>>("files"); // empty contents: the file is missing
    QTest::addColumn<QString>("output");          // "%1" stands for the temporary folder
    QTest::addColumn<int>("exitCode");
    const QByteArray good = quizText(block("q", 1, 0, 0) + block("q", 0, 0, 1));
    QTest::newRow("good file") << QList<QByteArray> {good}
                               << "%1/0.txt: тест в порядке\n  название: Сынақ\n  кодировка: UTF-8\n  оценок: 4\n"
                                  "    3: A\n    2: B\n    1: C\n    0: D\n  вопросов: 2\n"
                               << 0;
    QTest::newRow("faults with their lines")
        << QList<QByteArray> {quizText("q\na\n1 \nb\n0\nc\n")}
        << "%1/0.txt:12: '1 ' is not a valid integer value\n"
           "%1/0.txt:16: файл кончается внутри вопроса 1 (он начат в строке 10): нет строки «балл за ответ 3»\n"
           "%1/0.txt: ошибок: 2\n"
        << 1;
    QTest::newRow("UTF-8 byte-order mark on a Windows-1251 line")
        << QList<QByteArray> {"\xEF\xBB\xBF" + quizText(block("\xCA\xE0\xEA\xEE\xE9?", 1, 0, 0))}
        << "%1/0.txt:10: строка не в кодировке UTF-8, хотя метка в начале файла объявляет UTF-8\n"
           "%1/0.txt: ошибок: 1\n"
        << 1;
    QTest::newRow("missing file") << QList<QByteArray> {QByteArray()}
                                  << "%1/0.txt: Ошибка обращения к файлу теста: %1/0.txt\n" << 1;
    // The exit code covers the whole run: one faulty file makes it 1, though the other is in order
    // and gets its full report.
    QTest::newRow("one bad among good ones")
        << QList<QByteArray> {"T\nA\n1\nB\n1\nC\n1\nD\n1\n", "T\nA\n1\nB\n1\nC\n1\nD\n"}
        << "%1/0.txt: тест в порядке\n  название: T\n  кодировка: UTF-8\n  оценок: 4\n"
           "    1: A\n    1: B\n    1: C\n    1: D\n  вопросов: 0\n"
           "%1/1.txt:9: файл кончается внутри заголовка теста: нет строки «порог оценки 4»\n%1/1.txt: ошибок: 1\n"
        << 1;
    QTest::newRow("no file named") << QList<QByteArray> {}
                                   << "Использование: Test.exe --check ФАЙЛ_ТЕСТА...\n" << 1;
}

void TestQuizWindow::check()
{
    QFETCH(QList<QByteArray>, files);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The path is added even when no file is written for it, which is how the row with a
        // missing file gets its argument.
        paths << dir.filePath(QString::number(i) + QStringLiteral(".txt"));
        if (!files.at(i).isEmpty())
            writeFile(paths.last(), files.at(i));
    }
    QString printed;
    // The stream writes into the string, so the output can be compared as a whole, without a
    // process or a console.
    QTextStream out(&printed);
    QCOMPARE(quiz::checkQuizFiles(paths, out), exitCode);
    QCOMPARE(printed, inFolder(output, dir));
}

// This runs the built program itself, so it also covers what check leaves out: the --check option,
// the real exit code and the encoding of standard output.
void TestQuizWindow::checkFromTheCommandLine()
{
    // The folder of the built program comes from the environment, so the variable has to be set
    // for this test to find it.
    const QString program = QDir(qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR")).filePath(QStringLiteral("Test.exe"));
    // A missing runner is a missing build product, never a reason to skip.
    QVERIFY2(QFile::exists(program), qPrintable(program + QStringLiteral(": the runner is not built")));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("жақсы.txt"));
    const QString bad = dir.filePath(QStringLiteral("нашар.txt"));
    writeFile(good, quizText(block("q", 1, 0, 0)));
    writeFile(bad, quizText("q\na\nx\nb\n0\nc\n0\n"));

    QProcess process;
    // No window system is needed to check a file.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These changes apply to a copy that is handed to the child process; the environment of the
    // test itself stays as it is. They have to be set before start.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);

    process.start(program, {QStringLiteral("--check"), good});
    QVERIFY(process.waitForFinished());
    // The exit code has a meaning just when the process ended normally, so this is checked first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput()).contains(QStringLiteral("вопросов: 1")));

    // The same QProcess can be started again because the first run has finished, and it keeps the
    // reduced environment.
    process.start(program, {QStringLiteral("--check"), bad});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput())
                .contains(bad + QStringLiteral(":12: 'x' is not a valid integer value")));
}

// Widgets need a QApplication, so this test uses the full main and not the guiless one.
QTEST_MAIN(TestQuizWindow)
#include "tst_quizwindow.moc"
