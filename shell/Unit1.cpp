/*
 * Builds the fixed-size, shaped textbook window and turns its clicks into page loads and program
 * starts. The constructor creates the widgets, fills the tree with numbered nodes, connects the
 * slots and lastly runs FormCreate, which needs both the tree and the hidden title list. Selecting
 * a node opens its page and stores its number in CurrentTopic; the page buttons then look up their
 * own action for that number and do nothing when there is no entry. The first showEvent selects a
 * node, which starts this flow. Other windows are reached through m_windows.
 */
#include "Unit1.h"

#include "Book.h"
#include "Catalogue.h"
#include "SvgPicture.h"
#include "HtmlView.h"
#include "Launcher.h"
#include "Unit2.h"
#include "Unit5.h"
#include "common/ClickableLabel.h"
#include "common/Messages.h"
#include "common/Process.h"
#include "common/Shape.h"
#include "common/Window.h"

#include <QDir>
#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>

namespace shell {

namespace {
using common::pixelFont;
const QString TimesNewRoman = QStringLiteral("Times New Roman");

// The window is cut to 800 × 550; its client area lies inside a dialog frame.
constexpr QSize OuterSize(800, 550);
const QMargins Frame = common::nominalFrame(common::Border::Dialog);

// The caption: a generic boarding school for gifted children, after 35 blanks.
const QString Caption = QString(35, u' ') + QStringLiteral("ДАРЫНДЫ БАЛАЛАРҒА АРНАЛҒАН МАМАНДАНДЫРЫЛҒАН МЕКТЕП-ИНТЕРНАТ");

// The parent owns the button, so the members keep plain pointers and nothing here deletes it.
QPushButton *pageButton(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(pixelFont(TimesNewRoman, 15));
    return button;
}
} // namespace

// The member pointers have no value until the body assigns them, so a widget must be created
// before any line that uses it. Signals are connected after the tree is filled, and no page opens
// before the first show. The Windows object is held by reference and must outlive this window.
TForm1::TForm1(Windows &windows, QWidget *parent) : QWidget(parent), m_windows(windows)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption);
    setFont(pixelFont(TimesNewRoman, 15));
    // The children are placed at absolute pixel positions and FormCreate cuts the shape from fixed
    // numbers, so a change of size means changing those too.
    setFixedSize(OuterSize);

    // The visible middle of the title bar: a tab that moves the window when
    // dragged and names it for a screen reader.
    auto *titleTab = new QWidget(this);
    titleTab->setObjectName(QStringLiteral("TitleTab"));
    titleTab->setGeometry(0, 0, OuterSize.width(), Frame.top());
    titleTab->setAccessibleName(Caption.trimmed());
    new common::WindowMover(titleTab);

    m_client = new QWidget(this);
    m_client->setGeometry(QRect(QPoint(Frame.left(), Frame.top()), OuterSize.shrunkBy(Frame)));
    // Without its own background the client area would let the button colour from paintEvent show
    // through.
    m_client->setAutoFillBackground(true);
    QPalette white = m_client->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_client->setPalette(white);

    TntLabel1 = new QLabel(QStringLiteral("  Ондаскор "), m_client);
    TntLabel1->setObjectName(QStringLiteral("TntLabel1"));
    TntLabel1->setFont(pixelFont(TimesNewRoman, 24, common::Bold));
    TntLabel1->move(110, 5);
    TntLabel1->adjustSize();

    TntLabel2 = new QLabel(QStringLiteral("  Ондаскор  "), m_client);
    TntLabel2->setObjectName(QStringLiteral("TntLabel2"));
    TntLabel2->setFont(pixelFont(TimesNewRoman, 24, common::Bold));
    TntLabel2->setStyleSheet(QStringLiteral("color: blue"));
    // Two pixels right of TntLabel1, one pixel higher and, being created later, stacked above it:
    // the blue text leaves an edge of the first label showing like a shadow.
    TntLabel2->move(112, 4);
    TntLabel2->adjustSize();

    TntLabel3 = new QLabel(QStringLiteral(" М а з м ұ н ы"), m_client);
    TntLabel3->setObjectName(QStringLiteral("TntLabel3"));
    TntLabel3->setFont(pixelFont(TimesNewRoman, 16));
    TntLabel3->setStyleSheet(QStringLiteral("color: navy"));
    TntLabel3->move(63, 46);
    TntLabel3->adjustSize();

    Image1 = new common::ClickableLabel(m_client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(739, 5, 33, 28);
    Image1->setCursor(Qt::PointingHandCursor);
    common::setHint(Image1, QStringLiteral("Жабу"));
    Image1->setAccessibleName(QStringLiteral("Жабу"));
    setSvgPicture(Image1, QStringLiteral(":/shell/close.svg"));

    Image2 = new common::ClickableLabel(m_client);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(696, 5, 34, 28);
    Image2->setCursor(Qt::WhatsThisCursor);
    common::setHint(Image2, QStringLiteral("көмек"));
    Image2->setAccessibleName(QStringLiteral("көмек"));
    setSvgPicture(Image2, QStringLiteral(":/shell/help.svg"));

    SpeedButton1 = new QToolButton(m_client);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("ТЕСТ"));
    SpeedButton1->setGeometry(18, 7, 80, 28);
    SpeedButton1->setFont(pixelFont(QStringLiteral("Arial"), 21, common::Bold));
    SpeedButton1->setStyleSheet(QStringLiteral("color: maroon"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);

    TntTreeView1 = new QTreeWidget(m_client);
    TntTreeView1->setObjectName(QStringLiteral("TntTreeView1"));
    TntTreeView1->setGeometry(2, 65, 235, 447);
    TntTreeView1->setHeaderHidden(true);
    TntTreeView1->setIndentation(19);
    TntTreeView1->setRootIsDecorated(true);
    TntTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TntTreeView1->setFont(pixelFont(TimesNewRoman, 15));
    TntTreeView1->setAccessibleName(QStringLiteral("Мазмұны"));
    // Long titles scroll sideways instead of being cut short.
    TntTreeView1->setWordWrap(false);
    TntTreeView1->setTextElideMode(Qt::ElideNone);
    TntTreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TntTreeView1->header()->setStretchLastSection(false);
    // The selection is highlighted only while the tree has the keyboard focus.
    QPalette treePalette = TntTreeView1->palette();
    treePalette.setColor(QPalette::Inactive, QPalette::Highlight, treePalette.color(QPalette::Inactive, QPalette::Base));
    treePalette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         treePalette.color(QPalette::Inactive, QPalette::Text));
    TntTreeView1->setPalette(treePalette);
    buildTree();

    // Never shown; it holds one title per line in the order of topics(), and FormCreate reads them
    // back by position. A line break inside a title would shift all titles after it.
    TntMemo1 = new QPlainTextEdit(m_client);
    TntMemo1->setObjectName(QStringLiteral("TntMemo1"));
    TntMemo1->setGeometry(63, 88, 193, 337);
    TntMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList titles;
    for (const Topic &topic : topics())
        titles << QString::fromUtf8(topic.title);
    TntMemo1->setPlainText(titles.join(u'\n'));
    TntMemo1->hide();

    WebBrowser1 = new HtmlView(m_client);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(241, 66, 548, 444);

    Button2 = new QPushButton(QStringLiteral(" Бейне сабақ "), m_client);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(242, 41, 94, 23);
    TntButton1 = pageButton(m_client, "TntButton1", QStringLiteral("Теория"), QRect(344, 43, 69, 20));
    TntButton2 = pageButton(m_client, "TntButton2", QStringLiteral("Практика"), QRect(424, 43, 77, 20));
    Button1 = pageButton(m_client, "Button1", QStringLiteral("Мысалы"), QRect(512, 43, 63, 20));
    Button1->setFont(pixelFont(TimesNewRoman, 11));
    TntButton3 = pageButton(m_client, "TntButton3", QStringLiteral("Бақылау "), QRect(589, 43, 66, 20));
    TntButton4 = pageButton(m_client, "TntButton4", QStringLiteral("Тапсырмалар"), QRect(664, 43, 98, 20));

    StatusBar1 = new QStatusBar(m_client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, m_client->height() - 10, m_client->width(), 10);
    StatusBar1->setFocusPolicy(Qt::NoFocus);

    // Each call places its second widget right after its first, so the calls must stay in chain
    // order. Button1 and Button2 come last in the chain although they stand further left on
    // screen.
    setTabOrder(TntTreeView1, WebBrowser1);
    setTabOrder(WebBrowser1, TntButton1);
    setTabOrder(TntButton1, TntButton2);
    setTabOrder(TntButton2, TntButton3);
    setTabOrder(TntButton3, TntButton4);
    setTabOrder(TntButton4, Button1);
    setTabOrder(Button1, Button2);

    // Opening and closing branches changes the rows under the pointer; done
    // while the tree still handles the click, it would select another row.
    connect(TntTreeView1, &QTreeWidget::currentItemChanged, this, &TForm1::expandOnly, Qt::QueuedConnection);
    // A direct connection, unlike the queued one above: the page is loaded and CurrentTopic set
    // during the click, and the branches open or close afterwards.
    connect(TntTreeView1, &QTreeWidget::currentItemChanged, this, &TForm1::TntTreeView1Change);
    connect(TntButton1, &QPushButton::clicked, this, &TForm1::TntButton1Click);
    connect(TntButton2, &QPushButton::clicked, this, &TForm1::TntButton2Click);
    connect(TntButton3, &QPushButton::clicked, this, &TForm1::TntButton3Click);
    connect(TntButton4, &QPushButton::clicked, this, &TForm1::TntButton4Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(Image1, &common::ClickableLabel::clicked, this, &TForm1::Image1Click);
    connect(Image2, &common::ClickableLabel::clicked, this, &TForm1::Image2Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

    common::centreOnFirstShow(this);
    common::guarded([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::buildTree()
{
    // Nodes carry their topic number; their texts are placeholders until the
    // titles are copied in from the hidden title list.
    QList<QTreeWidgetItem *> nodes;
    for (const Topic &topic : topics()) {
        // A parent is a position in the list, not a topic number, and a negative one means a
        // top-level node. A parent must therefore come before its children: with parent 0 the node
        // hangs below the first one built, which nodes already holds.
        QTreeWidgetItem *node = topic.parent < 0 ? new QTreeWidgetItem(TntTreeView1)
                                                 : new QTreeWidgetItem(nodes.at(topic.parent));
        node->setText(0, QString::number(topic.number));
        node->setData(0, TopicRole, topic.number);
        nodes << node;
    }
}

void TForm1::FormCreate()
{
    // The two regions overlap below y = 25: the first is the body, the second starts at the very
    // top but 50 pixels in, which makes the tab.
    common::shapeWindow(this, common::roundRectRegion(0, 25, 800, 550, 50, 50)
                                  .united(common::roundRectRegion(50, 0, 750, 80, 50, 50)));

    const QStringList titles = TntMemo1->toPlainText().split(u'\n');
    int i = 0;
    // The iterator walks depth first, a node before its children, so titles fit only if topics()
    // is listed in that order too. For A, B and then a child of A, the walk would give A, child, B
    // and swap the last two titles. With too few titles, the remaining nodes keep their numbers as
    // text.
    for (QTreeWidgetItemIterator it(TntTreeView1); *it && i < titles.size(); ++it, ++i)
        (*it)->setText(0, titles.at(i));
}

// Keeps one top-level branch open as the selection moves. Either node may be null: there is no
// previous one at the first selection.
void TForm1::expandOnly(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    const auto branchOf = [](QTreeWidgetItem *node) {
        while (node && node->parent())
            node = node->parent();
        return node;
    };
    // Compares top-level ancestors, so moving between two topics of the same chapter leaves it
    // open, while moving to another chapter closes the old one.
    if (previous && branchOf(previous) != branchOf(current))
        branchOf(previous)->setExpanded(false);
    if (current && current->childCount() > 0)
        current->setExpanded(true);
}

void TForm1::TntTreeView1Change(QTreeWidgetItem *)
{
    // The stored number of the tree's selected node decides, not the node
    // the change was reported for.
    if (QTreeWidgetItem *selected = TntTreeView1->currentItem()) {
        const int topic = selected->data(0, TopicRole).toInt();
        // A topic without a tree page leaves both the view and CurrentTopic as they were, so the
        // buttons go on serving the topic opened before.
        if (const auto page = entry(topic, Action::Tree)) {
            WebBrowser1->navigate(pagePath(m_windows.programFolder, *page));
            CurrentTopic = topic;
        }
    }
    // The example button belongs to the practice page; any change of node hides it until
    // TntButton2Click shows it again.
    Button1->hide();
}

// The action is the integer value of an Action. CurrentTopic is not changed, and without an entry
// the view keeps its page.
void TForm1::openPage(int action)
{
    if (const auto page = entry(CurrentTopic, Action(action)))
        WebBrowser1->navigate(pagePath(m_windows.programFolder, *page));
}

void TForm1::TntButton1Click()
{
    openPage(int(Action::Theory));
}

// Does its own lookup instead of calling openPage, which does not report whether a page was found:
// the example button may appear only when there is a practice page. It then stays visible while
// other pages of the topic are opened.
void TForm1::TntButton2Click()
{
    if (const auto page = entry(CurrentTopic, Action::Practice)) {
        WebBrowser1->navigate(pagePath(m_windows.programFolder, *page));
        Button1->show();
    }
}

void TForm1::TntButton3Click()
{
    openPage(int(Action::Control));
}

void TForm1::TntButton4Click()
{
    openPage(int(Action::Tasks));
}

// Examples are located from the current directory, whereas pages come from the program folder.
void TForm1::Button1Click()
{
    if (const auto example = entry(CurrentTopic, Action::Example))
        startProgram(examplePath(QDir::currentPath(), *example));
}

void TForm1::SpeedButton1Click()
{
    // The runner can only run a quiz it is given: the course quiz beside the shell.
    const QString runner = findQuizRunner(m_windows.programFolder, QDir::currentPath(),
                                          QString::fromLocal8Bit(qgetenv("PATH")));
    // When no runner is found, the bare program name is passed on and startProgram gets to resolve
    // it. The quiz path is a single list element, so blanks in it do not split it.
    startProgram(runner.isEmpty() ? QString::fromLatin1(QuizRunnerName) : runner,
                 {QDir::toNativeSeparators(courseQuizPath(m_windows.programFolder))});
}

void TForm1::Image1Click()
{
    common::endProcessNow();
}

void TForm1::Image2Click()
{
    common::showModal(m_windows.Form2);
}

void TForm1::Button2Click()
{
    // The window may already be open behind this one, where show() alone changes nothing; raising
    // and activating bring it forward. Each click loads the video page anew.
    m_windows.Form5->show();
    m_windows.Form5->raise();
    m_windows.Form5->activateWindow();
    m_windows.Form5->WebBrowser1->navigate(videoPagePath(QDir::currentPath()));
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On first activation the focus goes to the tree, which then selects its
    // first node: the introduction opens.
    if (!m_activated) {
        // Show events come again whenever the window is hidden and reshown; the flag keeps those
        // from moving the focus.
        m_activated = true;
        TntTreeView1->setFocus();
        // Setting the current node emits currentItemChanged, so TntTreeView1Change opens the page
        // just as for a click. A node that is already current is left alone.
        if (!TntTreeView1->currentItem())
            TntTreeView1->setCurrentItem(TntTreeView1->topLevelItem(0));
    }
}

void TForm1::paintEvent(QPaintEvent *)
{
    // The frame and the title bar; the shape leaves the middle of the title
    // bar visible as a tab at the top of the window.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // One pixel row less than the frame's top margin, so a line of the button colour separates the
    // gradient from the client area. The title tab lies over this bar but paints nothing itself.
    const QRect titleBar(0, 0, width(), Frame.top() - 1);
    QLinearGradient gradient(titleBar.topLeft(), titleBar.bottomLeft());
    gradient.setColorAt(0, QColor(0x3a, 0x6e, 0xc6));
    gradient.setColorAt(1, QColor(0x0a, 0x3c, 0x96));
    painter.fillRect(titleBar, gradient);
    painter.setPen(Qt::white);
    painter.setFont(pixelFont(QStringLiteral("Arial"), 12, common::Bold));
    // The caption's leading blanks push the text right, clear of the left end that the window
    // shape cuts away.
    painter.drawText(titleBar.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, Caption);
}

} // namespace shell
