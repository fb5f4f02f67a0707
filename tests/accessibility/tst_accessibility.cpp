// Every window of the programs as a screen reader meets it (the shell's own
// windows, which need the HTML engine, in tests/shell). Walking each
// window's accessible tree: every visible label, button, field, list and check
// box has a name, and a label's name holds the text it shows now, also after
// its buttons have changed it. Every button's default action (what a screen
// reader's "click" does) has the effect of a mouse click: the same window,
// once with a click, once with the action and once with Space on the
// focused button, ends in the same state. Every control is reached with
// Tab in the order of the layout and shows when it has the focus; Esc
// closes a secondary window.
#include "examples/businesscard/CardWindow.h"
#include "examples/calculator/CalculatorWindow.h"
#include "examples/clockdate/ClockWindow.h"
#include "examples/daynight/SceneWindow.h"
#include "examples/editor/EditorWindow.h"
#include "examples/fileeditor/FileEditorWindow.h"
#include "examples/greeting/GreetingWindow.h"
#include "examples/guestbook/GuestBookWindow.h"
#include "examples/questionnaire/AnswersDialog.h"
#include "examples/questionnaire/QuestionnaireWindow.h"
#include "examples/runaway/RunawayWindow.h"
#include "examples/scores/ScoresWindow.h"
#include "examples/crossword/CrosswordWindow.h"
#include "examples/curves/PlotWindow.h"
#include "examples/longword/LongWordWindow.h"
#include "examples/subroutines/Program.h"
#include "examples/timetable/TimetableWindow.h"
#include "examples/weightcase/ConverterWindow.h"
#include "examples/Programs.h"
#include "quiz/QuizWindow.h"
#ifdef ONDASKOR_MEDIA_ROWS
#include "examples/mediaplayer/PlayerWindow.h"

#include <QSoundEffect>
#include <QTemporaryDir>
#endif

#include "common/Application.h"
#include "common/ClickableLabel.h"
#include "common/DrawingArea.h"
#include "common/ShapeControl.h"
#include "tests/support/ModalCatcher.h"

#include <QAccessible>
#include <QAbstractSpinBox>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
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
[[maybe_unused]] Opened subroutinesWindow(int index)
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
    // Shown over another window of its program: Esc closes it.
    bool secondary = false;
    // Ready for the student once this holds (a part made after the first frame).
    std::function<bool(QWidget *)> ready = [](QWidget *) { return true; };
    // Shows the time: its digits are left out when two states are compared.
    bool showsTime = false;
    // The Tab order when it is not row by row, top to bottom and left to
    // right (columns, or an order of the page's own), from its first control.
    QStringList tabOrder = {};
    // Buttons that do nothing when pressed, however they are pressed.
    QStringList idleButtons = {};
    // Enter presses a focused push button (the quiz runner's keys are its own
    // tests').
    bool enterPresses = true;
};

const auto nothing = [](QWidget *) { };

// The crossword's cells word by word, then the check button and the clues.
[[maybe_unused]] QStringList crosswordOrder()
{
    QStringList order;
    for (int i = 1; i <= 24; ++i)
        order << QStringLiteral("TntEdit%1").arg(i);
    return order << QStringLiteral("TntButton1") << QStringLiteral("TntMemo1");
}

// The quiz window with a two-question quiz, as the runner shows it once the
// file is read.
[[maybe_unused]] Opened quizWindow()
{
    quiz::ParseResult parsed = quiz::parseQuiz("Сынақ\nA\n2\nB\n1\nC\n0\nD\n-1\n"
                                               "Қай батырма?\nTButton\n1\nTLabel\n0\nTEdit\n0\n"
                                               "Цикл бар ма?\nиә\n1\nжоқ\n0\nбілмеймін\n0\n");
    if (!parsed.ok())
        qFatal("the quiz of the accessibility test does not parse");
    auto window = std::make_shared<quiz::QuizWindow>(std::move(parsed.quiz));
    return {window, window.get()};
}

#ifdef ONDASKOR_MEDIA_ROWS
// The media player with its signal sound and no start video, so that the
// bar waits for a file and the window stays still.
Opened playerWindow()
{
    static QTemporaryDir media;
    const QString signal = mediaplayer::PlayerWindow::signalFileName();
    if (!QFileInfo::exists(media.filePath(signal))
        && !QFile::copy(qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR") + QStringLiteral("/content/2/media/") + signal,
                        media.filePath(signal)))
        qFatal("the media player's signal sound is missing from the textbook folder");
    auto window = std::make_shared<mediaplayer::PlayerWindow>(media.path());
    return {window, window.get()};
}

bool signalLoaded(QWidget *window)
{
    const auto *signal = window->findChild<QSoundEffect *>();
    return signal && signal->status() == QSoundEffect::Ready;
}

// Built as its own test (multimedia): the player's sound libraries keep
// allocations past exit that the checked build would report.
const QList<Row> &rows()
{
    static const QList<Row> table{
        {"mediaplayer", playerWindow, nothing, false, signalLoaded},
    };
    return table;
}
#else
const QList<Row> &rows()
{
    static const QList<Row> table{
        {.name = "crossword",
         .open = own<crossword::CrosswordWindow>,
         .prepare =
             [](QWidget *w) {
                 const QString word = QStringLiteral("модуль");
                 for (int i = 0; i < word.size(); ++i)
                     w->findChild<QLineEdit *>(QStringLiteral("TntEdit%1").arg(i + 1))->setText(word.mid(i, 1));
             },
         // Word by word, as the clues are numbered.
         .tabOrder = crosswordOrder()},
        {"longword", own<longword::LongWordWindow>,
         [](QWidget *w) { child<QLineEdit>(w, "TntEdit1")->setText(QStringLiteral("бір екеу үшеуі")); }},
        {"weightcase", own<weightcase::ConverterWindow>,
         [](QWidget *w) { child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("10")); }},
        {.name = "clockdate", .open = own<clockdate::ClockWindow>, .showsTime = true},
        {"curves", own<curves::PlotWindow>},
        {.name = "timetable",
         .open = own<timetable::TimetableWindow>,
         .prepare =
             [](QWidget *w) {
                 auto *subjects = child<QListWidget>(w, "ListBox1");
                 subjects->findItems(QStringLiteral("физика"), Qt::MatchExactly).constFirst()->setSelected(true);
                 auto *working = child<QListWidget>(w, "ListBox2");
                 working->addItem(QStringLiteral("алгебра"));
                 working->item(0)->setSelected(true);
             },
         // The subjects and the day's list, the day and the buttons between
         // them, then the week below.
         .tabOrder = {"ListBox1", "ListBox2", "ComboBox1", "Button1", "Button2", "BitBtn1", "ListBox3", "ListBox4",
                      "ListBox5", "ListBox6", "ListBox7", "ListBox8", "ScrollBar1"}},
        {"subroutines sums", [] { return subroutinesWindow(0); }},
        {"subroutines houses", [] { return subroutinesWindow(1); }},
        {"subroutines umbrella", [] { return subroutinesWindow(2); }},
        {.name = "quiz", .open = quizWindow, .enterPresses = false},
        {.name = "greeting",
         .open = own<greeting::GreetingWindow>,
         .prepare = [](QWidget *w) { child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("Әлихан")); },
         // The name and its check box, then the buttons at the right.
         .tabOrder = {"Edit1", "CheckBox1", "Button1", "BitBtn1"}},
        {"businesscard", own<businesscard::CardWindow>},
        {.name = "runaway",
         .open = own<runaway::RunawayWindow>,
         // The button that runs from the pointer has no click of its own.
         .idleButtons = {"Button2"}},
        {"questionnaire", own<questionnaire::QuestionnaireWindow>},
        {"questionnaire's form", own<questionnaire::AnswersDialog>,
         [](QWidget *w) {
             child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("Әлихан"));
             child<QLineEdit>(w, "Edit2")->setText(QStringLiteral("7Ә"));
         },
         true},
        {.name = "calculator",
         .open = own<calculator::CalculatorWindow>,
         .prepare =
             [](QWidget *w) {
                 child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("6"));
                 child<QLineEdit>(w, "Edit2")->setText(QStringLiteral("3"));
             },
         // Both numbers, the four operations, then clearing and closing.
         .tabOrder = {"Edit1", "Edit2", "Button1", "Button2", "Button3", "Button4", "Button5", "BitBtn1"}},
        {"guestbook", own<guestbook::GuestBookWindow>,
         [](QWidget *w) {
             // One greeting in the book already, for "Тазалау" to clear.
             child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("Айгүл"));
             child<QPushButton>(w, "Button1")->click();
             child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("Өмірзақ"));
         }},
        {"editor", own<editor::EditorWindow>,
         [](QWidget *w) {
             // Text already saved: "Жаңа" clears it without a question.
             auto *memo = child<QPlainTextEdit>(w, "Memo1");
             memo->setPlainText(QStringLiteral("Сақталған мәтін"));
             memo->document()->setModified(false);
         }},
        {"fileeditor", own<fileeditor::FileEditorWindow>},
        {"daynight", own<daynight::SceneWindow>},
        {.name = "scores",
         .open = own<scores::ScoresWindow>,
         // The same fifteen scores for every way of pressing "Толтыру".
         .prepare = [](QWidget *w) { static_cast<scores::ScoresWindow *>(w)->setRandomize([] { return 2024u; }); },
         // The list at the left, then the buttons and the search at its right.
         .tabOrder = {"ListBox1", "Button1", "Button2", "Button3", "Edit1", "Button4"}},
    };
    return table;
}
#endif

Opened openRow(const Row &row)
{
    Opened opened = row.open();
    row.prepare(opened.window);
    opened.window->show();
    if (!QTest::qWaitForWindowExposed(opened.window))
        qWarning("window %s was not exposed", row.name);
    if (!QTest::qWaitFor([&] { return row.ready(opened.window); }, 20000))
        qWarning("window %s did not get ready", row.name);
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
// What the widget paints itself, without its children (a focus frame).
size_t pictureOf(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, {}, {}, QWidget::DrawWindowBackground);
    return qHash(QByteArrayView(image.constBits(), image.sizeInBytes()));
}

// A shape of the program's own (a circle, a figure), drawn in its paintEvent.
bool paintsItself(const QWidget *widget)
{
    const QMetaObject *base = widget->metaObject()->superClass();
    return QByteArrayView(widget->metaObject()->className()).contains("::")
           && (base == &QWidget::staticMetaObject || base == &QAbstractButton::staticMetaObject);
}

QString stateOf(QWidget *window, const ModalCatcher &modals, bool showsTime)
{
    const auto masked = [showsTime](const QString &text) { return showsTime ? ::masked(text) : text; };
    QStringList lines;
    for (const ModalCatcher::Box &box : modals.boxes())
        lines << QStringLiteral("modal %1: %2").arg(box.title, masked(box.text));
    // A button may close its window, name it, or change what the window paints.
    lines << QStringLiteral("window visible %1 title %2").arg(yesNo(window->isVisible()), window->windowTitle());
    lines << QStringLiteral("window picture %1").arg(pictureOf(window));
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        // The window's own controls, not those of a dialog it owns.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->window() != window)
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
            line += QStringLiteral(" text %1 checked %2").arg(button->text(), yesNo(button->isChecked()));
        else if (auto *combo = qobject_cast<const QComboBox *>(w))
            line += QStringLiteral(" current %1 %2").arg(combo->currentIndex()).arg(combo->currentText());
        else if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
            line += QStringLiteral(" text ") + masked(memo->toPlainText());
        else if (auto *picker = qobject_cast<const QDateTimeEdit *>(w))
            line += QStringLiteral(" value ") + picker->dateTime().toString(Qt::ISODate);
        else if (auto *slider = qobject_cast<const QAbstractSlider *>(w))
            line += QStringLiteral(" value %1").arg(slider->value());
        if (paintsItself(w))
            line += QStringLiteral(" picture %1").arg(pictureOf(const_cast<QWidget *>(w)));
        if (auto *area = qobject_cast<const common::DrawingArea *>(w))
            line += QStringLiteral(" picture %1")
                        .arg(qHash(QByteArrayView(area->image().constBits(), area->image().sizeInBytes())));
        if (auto *list = qobject_cast<const QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                line += QStringLiteral(" | %1%2").arg(list->item(i)->isSelected() ? u'*' : u' ').arg(list->item(i)->text());
        }
        lines << line;
    }
#ifdef ONDASKOR_MEDIA_ROWS
    for (const QSoundEffect *sound : window->findChildren<QSoundEffect *>())
        lines << QStringLiteral("sound playing ") + yesNo(sound->isPlaying());
#endif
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

// The controls a student works with, in the order of the layout: rows from
// top to bottom (a control whose middle lies beside another's is in its
// row), each from left to right.
QList<QWidget *> keyboardControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(window)
            || !w->isEnabled() || w->window() != window)
            continue;
        const bool acts = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                          || qobject_cast<QAbstractScrollArea *>(w) || qobject_cast<QComboBox *>(w)
                          || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<common::ClickableLabel *>(w)
                          || qobject_cast<QAbstractSlider *>(w)
                          || (qobject_cast<common::ShapeControl *>(w) && w->focusPolicy() != Qt::NoFocus);
        // A read-only memo of what the program wrote is read, not worked in.
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w); memo && memo->isReadOnly())
            continue;
        // A group of radio buttons is one stop; the arrows move in it.
        if (auto *radio = qobject_cast<QRadioButton *>(w);
            radio && radio->autoExclusive()
            && std::any_of(controls.cbegin(), controls.cend(), [radio](const QWidget *other) {
                   return qobject_cast<const QRadioButton *>(other) && other->parentWidget() == radio->parentWidget();
               }))
            continue;
        if (acts)
            controls << w;
    }
    const auto place = [window](const QWidget *w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    std::sort(controls.begin(), controls.end(),
              [&](const QWidget *a, const QWidget *b) { return place(a).center().y() < place(b).center().y(); });
    QList<QWidget *> ordered;
    for (qsizetype i = 0; i < controls.size();) {
        const QRect first = place(controls[i]);
        qsizetype end = i + 1;
        while (end < controls.size() && place(controls[end]).center().y() <= first.bottom())
            ++end;
        QList<QWidget *> line = controls.mid(i, end - i);
        std::sort(line.begin(), line.end(),
                  [&](const QWidget *a, const QWidget *b) { return place(a).x() < place(b).x(); });
        ordered << line;
        i = end;
    }
    return ordered;
}

// The control the focused widget belongs to (a date field's own line edit).
QWidget *controlOf(QWidget *focus, const QList<QWidget *> &controls)
{
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (controls.contains(w))
            return w;
        // Any button of a radio group stands for the group.
        if (qobject_cast<QRadioButton *>(w)) {
            for (QWidget *control : controls) {
                if (qobject_cast<QRadioButton *>(control) && control->parentWidget() == w->parentWidget())
                    return control;
            }
        }
    }
    return nullptr;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyExampleHasRows();
    void names_data();
    void names();
    void defaultActions_data();
    void defaultActions();
    void keyboard_data();
    void keyboard();
};

void TestAccessibility::initTestCase()
{
    // As with a screen reader running: the observers are told, interfaces
    // are made on request and kept up to date. The offscreen platform has no
    // accessibility bus, so the updates go nowhere.
    QAccessible::installUpdateHandler([](QAccessibleEvent *) { });
    QAccessible::setActive(true);
}

void TestAccessibility::everyExampleHasRows()
{
    // The examples come from their table; the media player's rows are a
    // test of their own (ONDASKOR_MEDIA_ROWS).
#ifdef ONDASKOR_MEDIA_ROWS
    const bool mediaRows = true;
#else
    const bool mediaRows = false;
#endif
    for (const examples::Program &program : examples::programs) {
        const QString name = QString::fromUtf8(program.name);
        if ((name == QLatin1String("mediaplayer")) != mediaRows)
            continue;
        // "subroutines sums", "questionnaire's form": a program's windows
        // are rows named after it.
        const bool covered = std::any_of(rows().cbegin(), rows().cend(), [&name](const Row &row) {
            const QString rowName = QString::fromUtf8(row.name);
            return rowName == name || rowName.startsWith(name + u' ') || rowName.startsWith(name + u'\'');
        });
        QVERIFY2(covered, qPrintable(name + QStringLiteral(" has no row in the accessibility table")));
    }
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
        if (buttons.isEmpty()) {
            // A window of menus only; one with buttons must show them all.
            for (const QWidget *control : keyboardControls(opened.window))
                QVERIFY2(!qobject_cast<const QAbstractButton *>(control), qPrintable(control->objectName()));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    for (const auto &[button, action] : std::as_const(buttons)) {
        const QByteArray what = button.toUtf8() + " by " + action.toUtf8();
        QString clicked;
        {
            ModalCatcher modals(ModalCatcher::AllModals);
            const Opened opened = openRow(rows()[row]);
            const QString before = stateOf(opened.window, modals, rows()[row].showsTime);
            QTest::mouseClick(opened.window->findChild<QWidget *>(button), Qt::LeftButton);
            clicked = stateOf(opened.window, modals, rows()[row].showsTime);
            if (rows()[row].idleButtons.contains(button))
                QVERIFY2(clicked == before, what + ": a click changes what the window shows");
            else
                QVERIFY2(clicked != before, what + ": a click changes nothing the test can see");
        }
        {
            ModalCatcher modals(ModalCatcher::AllModals);
            const Opened opened = openRow(rows()[row]);
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(
                opened.window->findChild<QWidget *>(button));
            node->actionInterface()->doAction(action);
            QTRY_COMPARE_WITH_TIMEOUT(stateOf(opened.window, modals, rows()[row].showsTime), clicked, 5000);
            // Whatever the button wrote is read out too.
            const QStringList after = nameFaults(opened.window);
            QVERIFY2(after.isEmpty(), qPrintable(what + ":\n" + after.join(u'\n').toUtf8()));
        }
        // The keyboard: Space on the focused button, and Enter on a push
        // button or a link.
        QList<Qt::Key> keys{Qt::Key_Space};
        {
            const Opened probe = openRow(rows()[row]);
            const QWidget *control = probe.window->findChild<QWidget *>(button);
            if (rows()[row].enterPresses
                && (qobject_cast<const QPushButton *>(control)
                    || qobject_cast<const common::ClickableLabel *>(control)))
                keys << Qt::Key_Return;
        }
        for (const Qt::Key key : std::as_const(keys)) {
            ModalCatcher modals(ModalCatcher::AllModals);
            const Opened opened = openRow(rows()[row]);
            auto *control = opened.window->findChild<QWidget *>(button);
            opened.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(opened.window));
            control->setFocus(Qt::TabFocusReason);
            QVERIFY2(control->hasFocus(), button.toUtf8() + ": takes no keyboard focus");
            QTest::keyClick(control, key);
            QTRY_COMPARE_WITH_TIMEOUT(stateOf(opened.window, modals, rows()[row].showsTime), clicked, 5000);
        }
    }
}

void TestAccessibility::keyboard_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < rows().size(); ++i)
        QTest::newRow(rows()[i].name) << i;
}

void TestAccessibility::keyboard()
{
    QFETCH(int, row);
    const Opened opened = openRow(rows()[row]);
    QWidget *window = opened.window;
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QList<QWidget *> controls = keyboardControls(window);
    QVERIFY(!controls.isEmpty());

    // Tab from wherever the focus starts, once round the window. A date
    // field's parts are met one Tab each.
    QList<QWidget *> reached;
    QStringList faults;
    QWidget *previous = nullptr;
    for (int i = 0; i < 4 * controls.size() + 8; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
        QWidget *now = controlOf(QApplication::focusWidget(), controls);
        if (!now || now == previous)
            continue;
        previous = now;
        if (!reached.isEmpty() && now == reached.constFirst())
            break;
        if (reached.contains(now)) {
            faults << QStringLiteral("Tab goes round without %1").arg(reached.constFirst()->objectName());
            break;
        }
        // The focus shows: the control looks otherwise than without it.
        const QImage focused = now->grab().toImage();
        now->clearFocus();
        const QImage unfocused = now->grab().toImage();
        now->setFocus(Qt::TabFocusReason);
        if (focused == unfocused)
            faults << QStringLiteral("%1 shows no focus").arg(now->objectName());
        reached << now;
    }
    for (QWidget *control : controls) {
        if (!reached.contains(control))
            faults << QStringLiteral("%1 is never reached with Tab").arg(control->objectName());
    }
    // In the order of the layout, from wherever the round starts.
    QStringList order;
    for (const QWidget *control : std::as_const(reached))
        order << control->objectName();
    QStringList expected = rows()[row].tabOrder;
    if (expected.isEmpty()) {
        for (const QWidget *control : controls)
            expected << control->objectName();
    }
    if (const qsizetype start = order.indexOf(expected.constFirst()); start > 0)
        order = order.mid(start) + order.mid(0, start);
    if (order != expected)
        faults << QStringLiteral("Tab order %1, the layout's %2").arg(order.join(u' '), expected.join(u' '));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    if (rows()[row].secondary) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
    }
}

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    TestAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
