// Every window of the programs as a screen reader meets it (the shell's own
// windows, which need the HTML engine, in tests/shell). Walking each
// window's accessible tree: every visible label, button, field, list and check
// box has a name, and a label's name holds the text it shows now, also after
// its buttons have changed it. Every button's default action (what a screen
// reader's "click" does) has the effect of a mouse click: the same window,
// once with a click and once with the action, ends in the same state.
#include "examples/businesscard/CardWindow.h"
#include "examples/calculator/CalculatorWindow.h"
#include "examples/clockdate/ClockWindow.h"
#include "examples/daynight/SceneWindow.h"
#include "examples/greeting/GreetingWindow.h"
#include "examples/guestbook/GuestBookWindow.h"
#include "examples/questionnaire/QuestionnaireWindow.h"
#include "examples/runaway/RunawayWindow.h"
#include "examples/scores/ScoresWindow.h"
#include "examples/crossword/CrosswordWindow.h"
#include "examples/curves/PlotWindow.h"
#include "examples/longword/LongWordWindow.h"
#include "examples/subroutines/Program.h"
#include "examples/timetable/TimetableWindow.h"
#include "examples/weightcase/ConverterWindow.h"
#include "quiz/QuizWindow.h"

#include "common/Application.h"
#include "common/ClickableLabel.h"
#include "common/DrawingArea.h"
#include "tests/support/ModalCatcher.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A window as its program opens it, with whatever owns it (the window itself
// or the program object that holds several).
struct Opened
{
    std::shared_ptr<void> owner;
    QWidget *window = nullptr;
};

template<typename Window>
Opened own()
{
    auto window = std::make_shared<Window>();
    return {window, window.get()};
}

// The program makes its three windows together; index 0 is the main window.
Opened subroutinesWindow(int index)
{
    auto program = std::make_shared<subroutines::Program>();
    QWidget *const windows[] = {&program->Form1, &program->Form2, &program->Form3};
    return {program, windows[index]};
}

template<typename T>
T *child(QWidget *window, const char *name)
{
    auto *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("control %s is missing", name);
    return found;
}

struct Row
{
    const char *name;
    std::function<Opened()> open;
    // Fills in what the buttons work on, so that a click has an effect to see.
    std::function<void(QWidget *)> prepare = [](QWidget *) { };
    // The button test compares the visible state after a click and after the
    // action. Windows whose buttons close them, paint, or draw at random are
    // checked by their own tests through the same actions; here their names.
    bool compareActions = true;
};

const auto nothing = [](QWidget *) { };

// The quiz window with a two-question quiz, as the runner shows it once the
// file is read.
Opened quizWindow()
{
    quiz::ParseResult parsed = quiz::parseQuiz("Сынақ\nA\n2\nB\n1\nC\n0\nD\n-1\n"
                                               "Қай батырма?\nTButton\n1\nTLabel\n0\nTEdit\n0\n"
                                               "Цикл бар ма?\nиә\n1\nжоқ\n0\nбілмеймін\n0\n");
    if (!parsed.ok())
        qFatal("the quiz of the accessibility test does not parse");
    auto window = std::make_shared<quiz::QuizWindow>(std::move(parsed.quiz));
    return {window, window.get()};
}

const QList<Row> &rows()
{
    static const QList<Row> table{
        {"crossword", own<crossword::CrosswordWindow>,
         [](QWidget *w) {
             const QString word = QStringLiteral("модуль");
             for (int i = 0; i < word.size(); ++i)
                 w->findChild<QLineEdit *>(QStringLiteral("TntEdit%1").arg(i + 1))->setText(word.mid(i, 1));
         }},
        {"longword", own<longword::LongWordWindow>,
         [](QWidget *w) { child<QLineEdit>(w, "TntEdit1")->setText(QStringLiteral("бір екеу үшеуі")); }},
        {"weightcase", own<weightcase::ConverterWindow>,
         [](QWidget *w) { child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("10")); }},
        {"clockdate", own<clockdate::ClockWindow>},
        {"curves", own<curves::PlotWindow>},
        {"timetable", own<timetable::TimetableWindow>,
         [](QWidget *w) {
             auto *subjects = child<QListWidget>(w, "ListBox1");
             subjects->findItems(QStringLiteral("физика"), Qt::MatchExactly).constFirst()->setSelected(true);
             auto *working = child<QListWidget>(w, "ListBox2");
             working->addItem(QStringLiteral("алгебра"));
             working->item(0)->setSelected(true);
         }},
        {"subroutines sums", [] { return subroutinesWindow(0); }},
        {"subroutines houses", [] { return subroutinesWindow(1); }},
        {"subroutines umbrella", [] { return subroutinesWindow(2); }},
        {"quiz", quizWindow},
        {"greeting", own<greeting::GreetingWindow>,
         [](QWidget *w) { child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("Әлихан")); }, false},
        {"businesscard", own<businesscard::CardWindow>, nothing, false},
        {"runaway", own<runaway::RunawayWindow>, nothing, false},
        {"questionnaire", own<questionnaire::QuestionnaireWindow>, nothing, false},
        {"calculator", own<calculator::CalculatorWindow>,
         [](QWidget *w) {
             child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("6"));
             child<QLineEdit>(w, "Edit2")->setText(QStringLiteral("3"));
         }, false},
        {"guestbook", own<guestbook::GuestBookWindow>,
         [](QWidget *w) { child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("Өмірзақ")); }, false},
        {"daynight", own<daynight::SceneWindow>, nothing, false},
        {"scores", own<scores::ScoresWindow>, nothing, false},
    };
    return table;
}

Opened openRow(const Row &row)
{
    Opened opened = row.open();
    row.prepare(opened.window);
    opened.window->show();
    if (!QTest::qWaitForWindowExposed(opened.window))
        qWarning("window %s was not exposed", row.name);
    return opened;
}

// The controls a screen reader reads by name; list items, cells and the
// lists' own scroll bars are named by their owners.
bool isNamedControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::StaticText:
    case QAccessible::Link:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

bool isButton(QAccessible::Role role)
{
    return role == QAccessible::PushButton || role == QAccessible::CheckBox || role == QAccessible::RadioButton
        || role == QAccessible::Link || role == QAccessible::ButtonMenu || role == QAccessible::ButtonDropDown;
}

void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &found)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        found << child;
        collect(child, found);
    }
}

// The visible accessible nodes of the window, in tree order.
QList<QAccessibleInterface *> nodesOf(QWidget *window)
{
    QList<QAccessibleInterface *> found;
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window))
        collect(root, found);
    return found;
}

QString describeNode(QAccessibleInterface *node)
{
    const QObject *object = node->object();
    return QStringLiteral("%1 (role 0x%2)")
        .arg(object && !object->objectName().isEmpty() ? object->objectName()
                                                         : QString::fromLatin1(object ? object->metaObject()->className()
                                                                                      : "no object"))
        .arg(int(node->role()), 0, 16);
}

// What the label shows, as plain text.
QString shownText(const QLabel *label)
{
    const bool rich = label->textFormat() == Qt::RichText
                   || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

// Every fault a screen reader would meet in the window's names.
QStringList nameFaults(QWidget *window)
{
    QStringList faults;
    for (QAccessibleInterface *node : nodesOf(window)) {
        if (!isNamedControl(node->role()))
            continue;
        const QString name = node->text(QAccessible::Name).simplified();
        const auto *label = qobject_cast<const QLabel *>(node->object());
        if (label && label->pixmap().isNull()) {
            const QString text = shownText(label).simplified();
            if (!name.contains(text))
                faults << QStringLiteral("%1: name \"%2\" does not hold its text \"%3\"")
                              .arg(describeNode(node), name, text);
            if (text.isEmpty())
                continue; // an empty label has nothing to read yet
        }
        if (name.isEmpty())
            faults << QStringLiteral("%1: no name").arg(describeNode(node));
    }
    return faults;
}

// A text with its digits masked, so that two windows showing the time a
// second apart still agree.
QString masked(QString text)
{
    static const QRegularExpression digits(QStringLiteral("\\d"));
    return text.replace(digits, QStringLiteral("#"));
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// What the student can see of the window, and the modal boxes and windows
// it showed: labels, fields, lists, buttons' states, the drawings, running
// timers.
QString stateOf(QWidget *window, const ModalCatcher &modals)
{
    QStringList lines;
    for (const ModalCatcher::Box &box : modals.boxes())
        lines << QStringLiteral("modal %1: %2").arg(box.title, masked(box.text));
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString line = QStringLiteral("%1 visible %2 enabled %3 at %4,%5")
                           .arg(w->objectName())
                           .arg(yesNo(w->isVisibleTo(window)), yesNo(w->isEnabled()))
                           .arg(w->x())
                           .arg(w->y());
        if (auto *label = qobject_cast<const QLabel *>(w))
            line += QStringLiteral(" text ") + masked(label->text());
        else if (auto *edit = qobject_cast<const QLineEdit *>(w))
            line += QStringLiteral(" read-only %1 text %2").arg(yesNo(edit->isReadOnly()), masked(edit->text()));
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            line += QStringLiteral(" checked ") + yesNo(button->isChecked());
        else if (auto *combo = qobject_cast<const QComboBox *>(w))
            line += QStringLiteral(" current %1 %2").arg(combo->currentIndex()).arg(combo->currentText());
        else if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
            line += QStringLiteral(" text ") + masked(memo->toPlainText());
        else if (auto *picker = qobject_cast<const QDateTimeEdit *>(w))
            line += QStringLiteral(" value ") + picker->dateTime().toString(Qt::ISODate);
        else if (auto *slider = qobject_cast<const QAbstractSlider *>(w))
            line += QStringLiteral(" value %1").arg(slider->value());
        else if (auto *area = qobject_cast<const common::DrawingArea *>(w))
            line += QStringLiteral(" picture %1")
                        .arg(qHash(QByteArrayView(area->image().constBits(), area->image().sizeInBytes())));
        if (auto *list = qobject_cast<const QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                line += QStringLiteral(" | %1%2").arg(list->item(i)->isSelected() ? u'*' : u' ').arg(list->item(i)->text());
        }
        lines << line;
    }
    for (const QTimer *timer : window->findChildren<QTimer *>()) {
        if (!timer->objectName().isEmpty())
            lines << QStringLiteral("%1 running %2").arg(timer->objectName(), yesNo(timer->isActive()));
    }
    return lines.join(u'\n');
}

// The window's buttons by object name, with their default action.
QList<std::pair<QString, QString>> buttonsOf(QWidget *window, QStringList &faults)
{
    QList<std::pair<QString, QString>> buttons;
    for (QAccessibleInterface *node : nodesOf(window)) {
        const bool clickable = qobject_cast<common::ClickableLabel *>(node->object());
        // A disabled button does nothing, however it is pressed.
        if ((!isButton(node->role()) && !clickable) || node->state().disabled)
            continue;
        QAccessibleActionInterface *actions = node->actionInterface();
        const QStringList names = actions ? actions->actionNames() : QStringList();
        if (names.isEmpty()
            || (names.first() != QAccessibleActionInterface::pressAction()
                && names.first() != QAccessibleActionInterface::toggleAction())) {
            faults << QStringLiteral("%1: no press or toggle action").arg(describeNode(node));
            continue;
        }
        buttons.append({node->object()->objectName(), names.first()});
    }
    return buttons;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void names_data();
    void names();
    void defaultActions_data();
    void defaultActions();
};

void TestAccessibility::initTestCase()
{
    // As with a screen reader running: the observers are told, interfaces
    // are made on request and kept up to date. The offscreen platform has no
    // accessibility bus, so the updates go nowhere.
    QAccessible::installUpdateHandler([](QAccessibleEvent *) { });
    QAccessible::setActive(true);
}

void TestAccessibility::names_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < rows().size(); ++i)
        QTest::newRow(rows()[i].name) << i;
}

void TestAccessibility::names()
{
    QFETCH(int, row);
    const Opened opened = openRow(rows()[row]);
    QVERIFY(!nodesOf(opened.window).isEmpty());
    const QStringList faults = nameFaults(opened.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestAccessibility::defaultActions_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < rows().size(); ++i)
        if (rows()[i].compareActions)
            QTest::newRow(rows()[i].name) << i;
}

void TestAccessibility::defaultActions()
{
    QFETCH(int, row);
    QStringList faults;
    QList<std::pair<QString, QString>> buttons;
    {
        const Opened opened = openRow(rows()[row]);
        buttons = buttonsOf(opened.window, faults);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(!buttons.isEmpty());

    for (const auto &[button, action] : std::as_const(buttons)) {
        const QByteArray what = button.toUtf8() + " by " + action.toUtf8();
        QString clicked;
        {
            ModalCatcher modals(ModalCatcher::AllModals);
            const Opened opened = openRow(rows()[row]);
            const QString before = stateOf(opened.window, modals);
            QTest::mouseClick(opened.window->findChild<QWidget *>(button), Qt::LeftButton);
            clicked = stateOf(opened.window, modals);
            QVERIFY2(clicked != before, what + ": a click changes nothing the test can see");
        }
        ModalCatcher modals(ModalCatcher::AllModals);
        const Opened opened = openRow(rows()[row]);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(opened.window->findChild<QWidget *>(button));
        node->actionInterface()->doAction(action);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(opened.window, modals), clicked, 5000);
        // Whatever the button wrote is read out too.
        const QStringList after = nameFaults(opened.window);
        QVERIFY2(after.isEmpty(), qPrintable(what + ":\n" + after.join(u'\n').toUtf8()));
    }
}

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
