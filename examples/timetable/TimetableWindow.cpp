// The timetable window, built from its control table, and its handlers: moving
// subjects into the working list, copying it into a day column, sliding the
// day strip.
#include "examples/timetable/TimetableWindow.h"

#include "examples/timetable/SubjectList.h"
#include "examples/timetable/Timetable.h"
#include "common/Button.h"
#include "common/FocusFrame.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QComboBox>
#include <QIcon>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace timetable {

namespace {
// The OK button's green check mark, drawn here: the style's picture would
// be read from an image file, which costs the start-up its image plugins.
QIcon checkMark()
{
    QPixmap picture(16, 16);
    // A new pixmap's contents are undefined, so it is cleared before the mark is painted.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)});
    return QIcon(picture);
}


// A scroll bar whose large step is not a page size: its thumb keeps the small
// fixed size it has without one instead of growing with the large step.
class StepScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    // The style works out the thumb's length from the option's page step. Zeroing it in this copy
    // leaves pageStep() itself alone, so a click beside the thumb still moves by the full large
    // step.
    void initStyleOption(QStyleOptionSlider *option) const override
    {
        QScrollBar::initStyleOption(option);
        option->pageStep = 0;
    }
};

// Creates a list of the given type as a child of parent, which owns it.
template<typename List>
List *list(QWidget *parent, const char *name, QRect geometry)
{
    auto *result = new List(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    return result;
}

} // namespace

TimetableWindow::TimetableWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Расписание"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    common::setupWindow(this, common::Border::Dialog, {312, 386});
    common::centreOnFirstShow(this);
    // Read here for Panel1, which would otherwise inherit the lighter Window colour set just
    // below.
    const QColor buttonFace = palette().color(QPalette::Button);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Light)); // button highlight
    setPalette(windowPalette);

    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("предметы"), {8, 0},
                               {.font = common::pixelFont(QStringLiteral("MS Sans Serif"), 16, common::Bold)});

    ListBox1 = list<SubjectList>(this, "ListBox1", {8, 24, 100, 209});
    ListBox1->setAccessibleName(QStringLiteral("предметы"));
    // Sorting is still off, so the subjects go in as defined; FormCreate() later sorts them in one
    // go.
    for (const QString &subject : definedSubjects())
        ListBox1->addSubject(subject);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(200, 24, 100, 21);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert); // typed text never becomes a day
    ComboBox1->addItems(dayNames());
    // The change signals are connected further down, so this does not run ComboBox1Change().
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setAccessibleName(QStringLiteral("день недели"));
    // The field inside is met on its own when typed into.
    ComboBox1->lineEdit()->setAccessibleName(ComboBox1->accessibleName());

    ListBox2 = list<QListWidget>(this, "ListBox2", {200, 48, 100, 97});
    ListBox2->setAccessibleName(QStringLiteral("предметы выбранного дня"));

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("--->"), {120, 48, 75, 17});
    Button1->setAccessibleName(QStringLiteral("добавить"));
    Button2 = common::makeButton(this, QStringLiteral("Button2"), QStringLiteral("удалить"), {136, 88, 57, 25});
    BitBtn1 = common::makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("OK"), {136, 120, 57, 25});
    BitBtn1->setIcon(checkMark());
    BitBtn1->setDefault(true);
    // Enter, wherever the key is not used, presses the focused push button,
    // else the default one, OK.
    common::pressButtonsOnEnter(this, BitBtn1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 240, 620, 129);
    QPalette panelPalette = Panel1->palette();
    panelPalette.setColor(QPalette::Window, buttonFace);
    Panel1->setPalette(panelPalette);
    // A child widget does not paint its own background by default; without this the window's
    // lighter colour would show through the strip.
    Panel1->setAutoFillBackground(true);

    const QStringList days = dayNames();
    Label2 = common::makeLabel(Panel1, QStringLiteral("Label2"), days[0], {24, 0});
    Label3 = common::makeLabel(Panel1, QStringLiteral("Label3"), days[1], {136, 0});
    Label4 = common::makeLabel(Panel1, QStringLiteral("Label4"), days[2], {232, 0});
    Label5 = common::makeLabel(Panel1, QStringLiteral("Label5"), days[3], {336, 0});
    Label6 = common::makeLabel(Panel1, QStringLiteral("Label6"), days[4], {432, 0});
    Label7 = common::makeLabel(Panel1, QStringLiteral("Label7"), days[5], {536, 0});
    ListBox3 = list<QListWidget>(Panel1, "ListBox3", {10, 16, 100, 110});
    ListBox4 = list<QListWidget>(Panel1, "ListBox4", {110, 16, 100, 110});
    ListBox5 = list<QListWidget>(Panel1, "ListBox5", {210, 16, 100, 110});
    ListBox6 = list<QListWidget>(Panel1, "ListBox6", {310, 16, 100, 110});
    ListBox7 = list<QListWidget>(Panel1, "ListBox7", {410, 16, 100, 110});
    ListBox8 = list<QListWidget>(Panel1, "ListBox8", {510, 16, 100, 110});
    // The order must match dayNames(), because BitBtn1Click() uses the result of dayIndex() as the
    // position in this array.
    m_dayLists = {ListBox3, ListBox4, ListBox5, ListBox6, ListBox7, ListBox8};
    for (int day = 0; day < DayCount; ++day) {
        m_dayLists[size_t(day)]->setFrameShape(QFrame::NoFrame);
        m_dayLists[size_t(day)]->setAccessibleName(days[day]);
        // Drawn without a frame: the focus needs one of its own.
        common::addFocusFrame(m_dayLists[size_t(day)]);
    }

    ScrollBar1 = new StepScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(0, 368, 310, 16);
    // At 305 the last column, which spans 510 to 610 on the panel, lies at 205 to 305 in the
    // window and is fully visible.
    ScrollBar1->setRange(0, 305);
    // Two columns of 100 pixels each.
    ScrollBar1->setPageStep(200);
    ScrollBar1->setFocusPolicy(Qt::StrongFocus); // a stop in the tab order like every other control
    ScrollBar1->setAccessibleName(QStringLiteral("дни недели"));

    // Listed in the order Tab should visit them, which differs from the order of creation. Each
    // control is linked to the one before it, so a new control needs its place here.
    QWidget *const tabOrder[] = {ListBox1, ListBox2, ComboBox1, Button1, Button2, BitBtn1,
                                 ListBox3, ListBox4, ListBox5, ListBox6, ListBox7, ListBox8, ScrollBar1};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(Button1, &QPushButton::clicked, this, &TimetableWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TimetableWindow::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TimetableWindow::BitBtn1Click);
    // A day picked from the list, or the field's text edited by typing.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TimetableWindow::ComboBox1Change);
    // textEdited is emitted for typing but not when the program sets the text, so picking a day
    // from the list is reported by the index signal alone.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TimetableWindow::ComboBox1Change);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TimetableWindow::ScrollBar1Scroll);
    // Drops land on the list's viewport.
    ListBox2->viewport()->setAcceptDrops(true);
    // The filter sees the viewport's drag events before the list does, so this window decides what
    // may be dropped.
    ListBox2->viewport()->installEventFilter(this);

    // Runs after the controls exist, because FormCreate() uses both lists.
    common::guarded([this] { FormCreate(); });
    ListBox1->setFocus();
}

TimetableWindow::~TimetableWindow() = default;

void TimetableWindow::FormCreate()
{
    // From here on the subject list keeps itself sorted.
    ListBox1->setSorted(true);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox2->clear();
    // Subjects can be dragged out of this list, but nothing can be dropped into it.
    ListBox1->setDragDropMode(QAbstractItemView::DragOnly);
}

// Routes drag events of the working list's viewport to the two drop handlers. Returning true keeps
// those events from the list's own handling; everything else goes on to the base class.
bool TimetableWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBox2->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            ListBox2DragOver(static_cast<QDragMoveEvent *>(event));
            return true;
        case QEvent::Drop:
            ListBox2DragDrop(static_cast<QDropEvent *>(event));
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TimetableWindow::Button1Click()
{
    // From the last item up: several subjects arrive in reverse list order.
    for (int i = ListBox1->count() - 1; i >= 0; --i) {
        // With "алгебра" and "физика" selected, "физика" is added first. Subjects already in the
        // working list are not looked for, so the same one can be added again.
        if (ListBox1->item(i)->isSelected())
            ListBox2->addItem(ListBox1->item(i)->text());
    }
    // Leaves nothing selected, so a second click does not add the same subjects again.
    ListBox1->clearSelection();
}

void TimetableWindow::Button2Click()
{
    // Runs backwards because removing a row moves the later ones up: after row 2 goes, the old row
    // 3 becomes row 2, and a forward loop would skip it.
    for (int i = ListBox2->count() - 1; i >= 0; --i) {
        if (ListBox2->item(i)->isSelected())
            ListBox2->model()->removeRow(i);
    }
}

void TimetableWindow::BitBtn1Click()
{
    // The field is editable, so its text may name no day; dayIndex() then returns -1 and no column
    // is touched.
    const int day = dayIndex(ComboBox1->currentText());
    if (day < 0 || day >= DayCount)
        return;
    QListWidget *dayList = m_dayLists[size_t(day)];
    // The column is replaced, not extended: pressing OK twice leaves the same subjects, and OK
    // with an empty working list empties the day. The working list itself is kept.
    dayList->clear();
    for (int i = 0; i < ListBox2->count(); ++i)
        dayList->addItem(ListBox2->item(i)->text());
}

void TimetableWindow::ComboBox1Change()
{
    // The working list belongs to the day being edited. Subjects not yet copied to a column with
    // OK are dropped when the day changes or its name is edited.
    ListBox2->clear();
}

void TimetableWindow::ListBox2DragOver(QDragMoveEvent *event)
{
    // A drag is welcome only if it yields a non-empty subject of the program's own type; other
    // text or files are refused while still hovering.
    if (subjectFromMimeData(event->mimeData())) {
        // Matches the copy action the subject list starts its drag with, so the source keeps its
        // item.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TimetableWindow::ListBox2DragDrop(QDropEvent *event)
{
    // The data is read again here, since the drop needs the subject itself and not just the
    // earlier yes or no.
    const std::optional<QString> subject = subjectFromMimeData(event->mimeData());
    if (!subject) {
        event->ignore();
        return;
    }
    // Appended at the end wherever the mouse was released, so drops keep the order in which they
    // were made.
    ListBox2->addItem(*subject);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TimetableWindow::ScrollBar1Scroll(int ScrollPos)
{
    // Moving the strip left brings later days into view: at 100, the second column's x of 110 on
    // the panel becomes 10 in the window. The height stays as it was.
    Panel1->move(-ScrollPos, Panel1->y());
}

} // namespace timetable
