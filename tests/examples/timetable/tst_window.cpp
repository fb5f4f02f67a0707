// The timetable window driven as a student drives it: subjects picked with
// clicks and moved with "--->", deleted, copied into a day's column with OK or
// Enter, dragged onto the working list, and the day strip scrolled.
#include "examples/timetable/SubjectList.h"
#include "examples/timetable/Timetable.h"
#include "examples/timetable/TimetableWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Splits at commas and trims nothing, so blanks inside a name survive. The empty text is handled
// apart because splitting an empty QString gives a list with one empty string, while the tests
// need a list with no entries. The pointer must not be null.
QStringList words(const char *spaced)
{
    return spaced[0] ? QString::fromUtf8(spaced).split(u',') : QStringList();
}

const QStringList russianOrder = words("алгебра,биология,география,геометрия,иностр.язык,информатика,история,"
                                       "литература,МХК,обществознание,русский язык,физика,физкультура,химия,"
                                       "элективный курс");

// A fresh timetable window, shown and active, with helpers that act as the
// student does.
class Timetable
{
public:
    Timetable() { form.show(); }

    // The window becomes active some time after show(). Tests that press keys or look at the focus
    // wait here first, because QApplication::focusWidget() is null while no window of the
    // application is active.
    bool ready() { return QTest::qWaitForWindowActive(&form); }

    // The search goes through the whole tree below the form, so it also finds the lists and labels
    // inside Panel1. The result is null when no child has both this name and this type.
    template<typename T = QWidget>
    T *child(const QString &name) const
    {
        return form.findChild<T *>(name);
    }
    // ListBox1 holds the subjects on offer, ListBox2 is the working list, and ListBox3 to ListBox8
    // are the day columns.
    QListWidget *list(int number) const { return child<QListWidget>(QStringLiteral("ListBox%1").arg(number)); }
    // Days count from 0, so day 0 is ListBox3 and day 5 is ListBox8.
    QListWidget *dayList(int day) const { return list(3 + day); }
    QComboBox *dayField() const { return child<QComboBox>(QStringLiteral("ComboBox1")); }
    QScrollBar *scrollBar() const { return child<QScrollBar>(QStringLiteral("ScrollBar1")); }
    QWidget *panel() const { return child(QStringLiteral("Panel1")); }

    static QStringList texts(const QListWidget *list)
    {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text();
        return result;
    }
    QStringList working() const { return texts(list(2)); }
    // Gives one entry per day, an empty list for a column without subjects. Tests compare all six
    // at once, so a subject written to the wrong column fails them too.
    QList<QStringList> dayColumns() const
    {
        QList<QStringList> result;
        for (int day = 0; day < 6; ++day)
            result << texts(dayList(day));
        return result;
    }

    // Clicks the first row whose text matches, which matters when the working list holds a subject
    // twice. The click goes to the viewport, the widget in which an item view receives its mouse
    // events. By default a failed check leaves only this helper, and the calling test runs on with
    // the failure recorded.
    static void clickItem(QListWidget *list, const QString &text, Qt::KeyboardModifiers modifiers = {})
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        // visualItemRect() is measured in the viewport's coordinates. A row scrolled out of sight
        // has its centre outside the viewport, so it must be brought into view before the click.
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(found.first()).center());
    }
    // The first with a plain click, the others added with Ctrl.
    static void selectItems(QListWidget *list, const QStringList &items)
    {
        // The plain click drops whatever was selected before. Ctrl toggles a row, so a text given
        // twice would end up unselected again. With no items nothing is clicked and the old
        // selection stays.
        for (qsizetype i = 0; i < items.size(); ++i)
            clickItem(list, items.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    }

    void click(const char *button) const
    {
        QTest::mouseClick(child<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // The button appends from the bottom of the subject list upwards, whatever the order of the
    // clicks: "алгебра,физика" arrives as "физика,алгебра". Expected lists in the tests below are
    // written in that order.
    void addSubjects(const QStringList &subjects) const
    {
        selectItems(list(1), subjects);
        click("Button1");
    }

    // The point lies near the left end of the 100 by 21 field, away from the drop-down arrow, so
    // the click gives focus without opening the list.
    void focusDayField() const { QTest::mouseClick(dayField(), Qt::LeftButton, {}, QPoint(10, 10)); }
    // Steps through the day field's list with the arrow keys.
    void chooseDay(int day) const
    {
        // A change of day empties the working list, so tests choose the day before they add
        // subjects.
        focusDayField();
        // At most one of the two loops runs. From index 0 to day 3 it sends three Down keys, and
        // no key if the day is already current. The day must be from 0 to 5: at the ends of the
        // list the arrow keys no longer move the index and the loop would not finish.
        while (dayField()->currentIndex() < day)
            QTest::keyClick(dayField(), Qt::Key_Down);
        while (dayField()->currentIndex() > day)
            QTest::keyClick(dayField(), Qt::Key_Up);
    }
    // Replaces the day field's text by typing, one key per character.
    void typeDay(const QString &text) const
    {
        focusDayField();
        // With the whole text selected, the first typed character replaces it. An empty text sends
        // no further key and leaves the old text selected, so the caller has to delete it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        // Qt's key codes for letters follow the capital's Unicode value, so п (U+043F) is sent
        // with the code of П (U+041F). The field inserts the event's text, which keeps the
        // character as given.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(ch.toUpper().unicode()),
                                QString(ch), Qt::NoModifier);
    }

    // An empty result means that nothing has the focus or that the focused widget has no name.
    static QString focusName()
    {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // Held by value, so the window goes away with the helper at the end of each test and no list
    // or selection carries over to the next.
    timetable::TimetableWindow form;
};

// Takes data through a drag's stages over one widget, as the drag system
// delivers them; tells whether the widget accepted the hover and the drop.
struct DropOutcome
{
    // True only if both the enter and the move event were accepted.
    bool hoverAccepted;
    bool dropAccepted;
};
// The events are sent directly and handled before sendEvent() returns, so no mouse and no running
// drag are needed. All three go out whatever the earlier ones answered. The events hold just a
// pointer to the data: the caller keeps ownership and may use the same data for another drop.
DropOutcome dragOver(QWidget *target, const QMimeData *data)
{
    const QPoint pos = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(pos, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(pos, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // A drop happens when the mouse button is let go, hence no button here, while the two hover
    // events carry the left one.
    QDropEvent drop(QPointF(pos), actions, data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return {enter.isAccepted() && move.isAccepted(), drop.isAccepted()};
}

} // namespace

// The tests share no state: each builds its own window, once per data row. They act through real
// clicks and keys where they can, then compare three places: the subject list, which must stay
// complete, the working list and the six day columns.
class TestTimetableWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowAndControls();
    void dayStrip();
    void subjectListIsSortedInRussian();
    void tabOrder();
    void addSelected_data();
    void addSelected();
    void sameSubjectTwice();
    void deleteSelected_data();
    void deleteSelected();
    void okCopiesToChosenDay_data();
    void okCopiesToChosenDay();
    void okWithEmptyWorkingListEmptiesTheColumn();
    void okWithTypedDay_data();
    void okWithTypedDay();
    void dayChangeClearsWorkingList_data();
    void dayChangeClearsWorkingList();
    void enterPressesOk_data();
    void enterPressesOk();
    void enterOnButtonPressesThatButton();
    void dropOnWorkingListAppends();
    void dragCarriesTheFocusedSubject();
    void foreignDataIsRefused();
    void dropElsewhereAddsNothing();
    void scrollingMovesTheStrip();
};

void TestTimetableWindow::windowAndControls()
{
    Timetable w;
    QVERIFY(w.ready());
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Расписание"));
    QCOMPARE(w.form.size(), QSize(312, 386));
    QCOMPARE(w.form.font().pixelSize(), 11);
    // Compared with the application's own palette, not with a fixed colour, so the check holds
    // under any system theme.
    QCOMPARE(w.form.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Light));

    auto *title = w.child<QLabel>(QStringLiteral("Label1"));
    QCOMPARE(title->text(), QStringLiteral("предметы"));
    QCOMPARE(title->pos(), QPoint(8, 0));
    QCOMPARE(title->font().pixelSize(), 16);
    QVERIFY(title->font().bold());

    QCOMPARE(w.list(1)->geometry(), QRect(8, 24, 100, 209));
    QCOMPARE(w.list(2)->geometry(), QRect(200, 48, 100, 97));
    QCOMPARE(w.list(1)->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(w.list(2)->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(w.working().isEmpty());

    QComboBox *day = w.dayField();
    QCOMPARE(day->geometry(), QRect(200, 24, 100, 21));
    QVERIFY(day->isEditable());
    QStringList items;
    for (int i = 0; i < day->count(); ++i)
        items << day->itemText(i);
    QCOMPARE(items, words("понедельник,вторник,среда,четверг,пятница,суббота"));
    QCOMPARE(day->currentIndex(), 0);
    QCOMPARE(day->currentText(), QStringLiteral("понедельник"));

    // The buttons are looked up by object name, the same names by which the other tests click
    // them.
    const struct { const char *name; const char *text; QRect geometry; } buttons[] = {
        {"Button1", "--->", {120, 48, 75, 17}},
        {"Button2", "удалить", {136, 88, 57, 25}},
        {"BitBtn1", "OK", {136, 120, 57, 25}},
    };
    for (const auto &button : buttons) {
        auto *widget = w.child<QPushButton>(QString::fromLatin1(button.name));
        QVERIFY2(widget, button.name);
        QCOMPARE(widget->text(), QString::fromUtf8(button.text));
        QCOMPARE(widget->geometry(), button.geometry);
    }
    auto *ok = w.child<QPushButton>(QStringLiteral("BitBtn1"));
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->icon().isNull());

    QCOMPARE(w.scrollBar()->geometry(), QRect(0, 368, 310, 16));
    QCOMPARE(w.scrollBar()->orientation(), Qt::Horizontal);
    QCOMPARE(w.scrollBar()->minimum(), 0);
    // The value is the distance by which the strip moves left. At 305 the last column, which ends
    // at 610 in the strip, ends at 305, inside the window's width of 312.
    QCOMPARE(w.scrollBar()->maximum(), 305);
    QCOMPARE(w.scrollBar()->pageStep(), 200);
    QCOMPARE(w.scrollBar()->value(), 0);

    QCOMPARE(Timetable::focusName(), QStringLiteral("ListBox1"));
}

void TestTimetableWindow::dayStrip()
{
    Timetable w;
    // The strip is about twice as wide as the window. Only geometry, texts and parents are read
    // here, so the test need not wait for activation.
    QCOMPARE(w.panel()->geometry(), QRect(0, 240, 620, 129));
    const QStringList days = words("понедельник,вторник,среда,четверг,пятница,суббота");
    // Written out because the steps are uneven (112, 96, 104, 96, 104), while the columns below
    // stand exactly 100 apart.
    const int labelLefts[] = {24, 136, 232, 336, 432, 536};
    for (int day = 0; day < 6; ++day) {
        auto *label = w.child<QLabel>(QStringLiteral("Label%1").arg(2 + day));
        QVERIFY(label);
        // Label and column must be children of the panel: their positions are relative to it, and
        // scrolling moves them only because it moves the panel.
        QCOMPARE(label->parentWidget(), w.panel());
        QCOMPARE(label->text(), days.at(day));
        QCOMPARE(label->pos(), QPoint(labelLefts[day], 0));
        QListWidget *list = w.dayList(day);
        QCOMPARE(list->parentWidget(), w.panel());
        QCOMPARE(list->geometry(), QRect(10 + 100 * day, 16, 100, 110));
        QCOMPARE(list->frameShape(), QFrame::NoFrame);
        QCOMPARE(list->count(), 0);
    }
}

void TestTimetableWindow::subjectListIsSortedInRussian()
{
    Timetable w;
    QCOMPARE(Timetable::texts(w.list(1)), russianOrder);
}

void TestTimetableWindow::tabOrder()
{
    Timetable w;
    QVERIFY(w.ready());
    QStringList visited;
    // Thirteen steps make one full round: twelve other controls, then back to ListBox1, where the
    // focus starts. The focused widget is asked for anew each time because every Tab moves it.
    for (int i = 0; i < 13; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << Timetable::focusName();
    }
    QCOMPARE(visited, words("ListBox2,ComboBox1,Button1,Button2,BitBtn1,ListBox3,ListBox4,ListBox5,ListBox6,"
                            "ListBox7,ListBox8,ScrollBar1,ListBox1"));
}

void TestTimetableWindow::addSelected_data()
{
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QStringList>("added");
    QTest::newRow("физика, алгебра") << words("физика,алгебра") << words("физика,алгебра");
    QTest::newRow("clicked the other way round") << words("алгебра,физика") << words("физика,алгебра");
    QTest::newRow("one subject") << words("химия") << words("химия");
    // Clicked in mixed order, the three neighbours still arrive from the lowest row up, with МХК
    // in the middle.
    QTest::newRow("around МХК") << words("МХК,обществознание,литература") << words("обществознание,МХК,литература");
    QTest::newRow("first and last") << words("элективный курс,алгебра") << words("элективный курс,алгебра");
    QTest::newRow("nothing selected") << QStringList() << QStringList();
}

void TestTimetableWindow::addSelected()
{
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, added);
    Timetable w;
    QVERIFY(w.ready());
    w.addSubjects(clicked);
    QCOMPARE(w.working(), added);
    // After the button the selection is gone but the subjects are all still there: they are
    // copied, not moved. The next round of clicks therefore starts clean.
    QVERIFY(w.list(1)->selectedItems().isEmpty());
    QCOMPARE(Timetable::texts(w.list(1)), russianOrder);
}

void TestTimetableWindow::sameSubjectTwice()
{
    Timetable w;
    QVERIFY(w.ready());
    w.addSubjects(words("химия"));
    w.addSubjects(words("химия,алгебра"));
    // Nothing filters out repeats. New subjects go below those already there, so the second химия
    // follows the first.
    QCOMPARE(w.working(), words("химия,химия,алгебра"));

    // A range picked with Shift arrives from its last subject up.
    Timetable::clickItem(w.list(1), QStringLiteral("алгебра"));
    // The plain click on алгебра set the start of the range, so Shift takes in the four rows down
    // to геометрия.
    Timetable::clickItem(w.list(1), QStringLiteral("геометрия"), Qt::ShiftModifier);
    w.click("Button1");
    QCOMPARE(w.working(), words("химия,химия,алгебра,геометрия,география,биология,алгебра"));
}

void TestTimetableWindow::deleteSelected_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("left");
    // The chosen rows are 1 and 4. Once row 1 is gone алгебра moves up to row 3, so a deletion
    // that kept using the old positions would miss it.
    QTest::newRow("two apart") << words("физика,алгебра") << words("химия,МХК,геометрия");
    QTest::newRow("the first") << words("химия") << words("физика,МХК,геометрия,алгебра");
    QTest::newRow("the last") << words("алгебра") << words("химия,физика,МХК,геометрия");
    QTest::newRow("all") << words("химия,физика,МХК,геометрия,алгебра") << QStringList();
    QTest::newRow("none") << QStringList() << words("химия,физика,МХК,геометрия,алгебра");
}

void TestTimetableWindow::deleteSelected()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, left);
    Timetable w;
    QVERIFY(w.ready());
    w.addSubjects(words("алгебра,геометрия,МХК,физика,химия"));
    // The rows above expect what is left of exactly this list, so the starting point is checked
    // before anything is deleted.
    QCOMPARE(w.working(), words("химия,физика,МХК,геометрия,алгебра"));
    Timetable::selectItems(w.list(2), selected);
    w.click("Button2");
    QCOMPARE(w.working(), left);
    QCOMPARE(Timetable::texts(w.list(1)), russianOrder);
}

void TestTimetableWindow::okCopiesToChosenDay_data()
{
    QTest::addColumn<int>("day");
    for (int day = 0; day < 6; ++day)
        QTest::addRow("day %d", day) << day;
}

void TestTimetableWindow::okCopiesToChosenDay()
{
    QFETCH(int, day);
    Timetable w;
    QVERIFY(w.ready());
    w.chooseDay(day);
    w.addSubjects(words("алгебра,физика"));
    w.click("BitBtn1");

    QList<QStringList> expected(6);
    expected[day] = words("физика,алгебра");
    QCOMPARE(w.dayColumns(), expected);
    // OK copies and leaves the working list filled, so the subject added next joins the two
    // already there.
    QCOMPARE(w.working(), words("физика,алгебра"));

    // OK again replaces the column instead of adding to it.
    w.addSubjects(words("химия"));
    w.click("BitBtn1");
    // Three entries prove the replacement: adding to the column would have left five, the first
    // two and then all three again.
    expected[day] = words("физика,алгебра,химия");
    QCOMPARE(w.dayColumns(), expected);
}

void TestTimetableWindow::okWithEmptyWorkingListEmptiesTheColumn()
{
    Timetable w;
    QVERIFY(w.ready());
    w.chooseDay(2);
    w.addSubjects(words("история"));
    w.click("BitBtn1");
    w.chooseDay(0);
    w.addSubjects(words("химия"));
    w.click("BitBtn1");
    // Going back to a day does not load its column. The working list is empty after the change,
    // although день 2 still shows история.
    w.chooseDay(2);
    QVERIFY(w.working().isEmpty());
    w.click("BitBtn1");

    // OK with nothing to copy has emptied column 2, and химия in column 0 is untouched.
    QList<QStringList> expected(6);
    expected[0] = words("химия");
    QCOMPARE(w.dayColumns(), expected);
}

void TestTimetableWindow::okWithTypedDay_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("day"); // -1: OK changes no column
    QTest::newRow("a day's name") << QStringLiteral("пятница") << 4;
    QTest::newRow("a name that is no day") << QStringLiteral("каникулы") << -1;
    QTest::newRow("the field emptied") << QString() << -1;
}

void TestTimetableWindow::okWithTypedDay()
{
    QFETCH(QString, typed);
    QFETCH(int, day);
    Timetable w;
    QVERIFY(w.ready());
    // The field starts on понедельник, so this fills column 0. It serves as a witness: a typed
    // text that is no day must not fall back to the earlier day and overwrite it.
    w.addSubjects(words("химия"));
    w.click("BitBtn1");

    w.typeDay(typed);
    if (typed.isEmpty())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(w.dayField()->currentText(), typed);
    // Typing or deleting in the field counts as a change of day, even if the text names none, so
    // the subjects for the second OK are added afterwards.
    QVERIFY(w.working().isEmpty());
    w.addSubjects(words("физика"));
    w.click("BitBtn1");

    QList<QStringList> expected(6);
    expected[0] = words("химия");
    if (day >= 0)
        expected[day] = words("физика");
    QCOMPARE(w.dayColumns(), expected);
}

void TestTimetableWindow::dayChangeClearsWorkingList_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("arrow key") << QStringLiteral("arrow");
    QTest::newRow("picked from the drop-down list") << QStringLiteral("popup");
    QTest::newRow("one letter typed") << QStringLiteral("typed");
}

void TestTimetableWindow::dayChangeClearsWorkingList()
{
    QFETCH(QString, how);
    Timetable w;
    QVERIFY(w.ready());
    w.addSubjects(words("биология"));
    w.click("BitBtn1");
    w.addSubjects(words("химия"));
    // The first OK left биология in the working list. Only биология has been copied, so химия must
    // be missing from the column at the end.
    QCOMPARE(w.working(), words("биология,химия"));

    if (how == u"arrow") {
        w.chooseDay(3);
    } else if (how == u"popup") {
        w.dayField()->showPopup();
        QAbstractItemView *view = w.dayField()->view();
        // The popup may appear and vanish with a delay, so both states are waited for. Down moves
        // from row 0 to row 1 and Return picks it.
        QTRY_VERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(w.dayField()->currentIndex(), 1);
    } else {
        w.focusDayField();
        // End puts the cursor behind the last letter, so the x makes a text that matches no day.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_X, QStringLiteral("x"), {});
    }
    QVERIFY(w.working().isEmpty());
    QList<QStringList> expected(6);
    expected[0] = words("биология");
    QCOMPARE(w.dayColumns(), expected);
}

void TestTimetableWindow::enterPressesOk_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("subject list") << QStringLiteral("ListBox1");
    QTest::newRow("working list") << QStringLiteral("ListBox2");
    QTest::newRow("day field") << QStringLiteral("ComboBox1");
    // This is the column of day 3, yet the subjects must land in day 1: the day field decides, not
    // the focus.
    QTest::newRow("a day column") << QStringLiteral("ListBox6");
}

void TestTimetableWindow::enterPressesOk()
{
    QFETCH(QString, focus);
    Timetable w;
    QVERIFY(w.ready());
    w.chooseDay(1);
    w.addSubjects(words("информатика,история"));
    QWidget *target = w.child(focus);
    // The combo box has no viewport, so it is focused its own way. The other rows all name list
    // widgets, which makes the cast below valid.
    if (focus == u"ComboBox1")
        w.focusDayField();
    else
        QTest::mouseClick(static_cast<QListWidget *>(target)->viewport(), Qt::LeftButton, {}, QPoint(50, 5));
    QCOMPARE(Timetable::focusName(), focus);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QList<QStringList> expected(6);
    expected[1] = words("история,информатика");
    QCOMPARE(w.dayColumns(), expected);
}

void TestTimetableWindow::enterOnButtonPressesThatButton()
{
    Timetable w;
    QVERIFY(w.ready());
    Timetable::clickItem(w.list(1), QStringLiteral("физкультура"));
    auto *add = w.child<QPushButton>(QStringLiteral("Button1"));
    // The focus is set directly because a mouse click would already press the button.
    add->setFocus(Qt::TabFocusReason);
    QTest::keyClick(add, Qt::Key_Return);
    QCOMPARE(w.working(), words("физкультура"));
    // Had Enter reached OK as well, физкультура would now stand in the first column.
    QCOMPARE(w.dayColumns(), QList<QStringList>(6));
}

void TestTimetableWindow::dropOnWorkingListAppends()
{
    Timetable w;
    QVERIFY(w.ready());
    w.addSubjects(words("алгебра"));
    // Fetched as a SubjectList because dragData() is not part of QListWidget. The data it returns
    // belongs to the caller.
    auto *subjects = w.child<timetable::SubjectList>(QStringLiteral("ListBox1"));
    Timetable::clickItem(subjects, QStringLiteral("химия"));
    const std::unique_ptr<QMimeData> data(subjects->dragData());
    QVERIFY(data);

    const DropOutcome outcome = dragOver(w.list(2)->viewport(), data.get());
    QVERIFY(outcome.hoverAccepted);
    QVERIFY(outcome.dropAccepted);
    QCOMPARE(w.working(), words("алгебра,химия"));
    // The drag offers both copy and move, but the subject stays in its list.
    QCOMPARE(Timetable::texts(subjects), russianOrder);

    // The same subject again, dropped a second time.
    dragOver(w.list(2)->viewport(), data.get());
    QCOMPARE(w.working(), words("алгебра,химия,химия"));
}

void TestTimetableWindow::dragCarriesTheFocusedSubject()
{
    Timetable w;
    QVERIFY(w.ready());
    auto *subjects = w.child<timetable::SubjectList>(QStringLiteral("ListBox1"));
    Timetable::selectItems(subjects, words("алгебра,МХК,физика"));
    const std::unique_ptr<QMimeData> data(subjects->dragData());
    // Three rows are selected, but only one subject travels: the row clicked last, which holds the
    // list's current position.
    QCOMPARE(timetable::subjectFromMimeData(data.get()), std::optional<QString>(QStringLiteral("физика")));
    dragOver(w.list(2)->viewport(), data.get());
    QCOMPARE(w.working(), words("физика"));
}

void TestTimetableWindow::foreignDataIsRefused()
{
    Timetable w;
    QVERIFY(w.ready());
    QMimeData text;
    // The text is the name of a real subject, so the refusal has to come from the format and not
    // from the content.
    text.setText(QStringLiteral("химия"));
    const DropOutcome outcome = dragOver(w.list(2)->viewport(), &text);
    QVERIFY(!outcome.hoverAccepted);
    QVERIFY(!outcome.dropAccepted);
    QVERIFY(w.working().isEmpty());
}

void TestTimetableWindow::dropElsewhereAddsNothing()
{
    Timetable w;
    QVERIFY(w.ready());
    auto *subjects = w.child<timetable::SubjectList>(QStringLiteral("ListBox1"));
    Timetable::clickItem(subjects, QStringLiteral("химия"));
    const std::unique_ptr<QMimeData> data(subjects->dragData());

    // Every widget but the working list's area refuses the subject.
    QList<QWidget *> elsewhere = w.form.findChildren<QWidget *>();
    elsewhere.removeOne(w.list(2)->viewport());
    elsewhere.append(&w.form);
    for (QWidget *target : std::as_const(elsewhere)) {
        const DropOutcome outcome = dragOver(target, data.get());
        QVERIFY2(!outcome.dropAccepted, target->metaObject()->className());
    }
    QVERIFY(w.working().isEmpty());
    QCOMPARE(Timetable::texts(subjects), russianOrder);
    QCOMPARE(w.dayColumns(), QList<QStringList>(6));
}

void TestTimetableWindow::scrollingMovesTheStrip()
{
    Timetable w;
    QVERIFY(w.ready());
    QScrollBar *bar = w.scrollBar();

    // A click in the track to the right of the thumb: one large step.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 30, bar->height() / 2));
    QTRY_COMPARE(bar->value(), 200);
    // The panel's x is the negative of the bar's value, and its y stays at 240.
    QCOMPARE(w.panel()->pos(), QPoint(-200, 240));

    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->value(), 305);
    QCOMPARE(w.panel()->pos(), QPoint(-305, 240));
    // Friday and Saturday stand inside the window.
    for (int day : {4, 5}) {
        // The position is mapped to the form because the lists' own geometry does not change with
        // scrolling. Day 4 starts at 410 in the strip and so at 105 in the window; day 5 ends at
        // 305.
        const QRect shown(w.dayList(day)->mapTo(&w.form, QPoint(0, 0)), w.dayList(day)->size());
        QVERIFY2(w.form.rect().contains(shown), qPrintable(QString::number(day)));
    }

    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(w.panel()->pos(), QPoint(0, 240));
}

QTEST_MAIN(TestTimetableWindow)
#include "tst_window.moc"
