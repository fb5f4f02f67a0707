/*
 * Shows the textbook's pages in an HTML view beside a tree of topics, with buttons that open the
 * other pages of the current topic. A tree selection or a page button goes through openPage, which
 * looks the page up in the catalogue, loads it and reports it to the last-page record.
 * CurrentTopic links the two: the tree sets it and the buttons read it. Searching fills the same
 * view with a results page, and loading a result opens the find bar on its word. The resume strip
 * and the find bar share the view's rectangle, so a change in either must be followed by
 * layoutPageArea.
 */
#include "shell/TextbookWindow.h"

#include "common/Button.h"
#include "common/ClickableLabel.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Process.h"
#include "common/Shape.h"
#include "common/SpeedButton.h"
#include "common/Window.h"
#include "shell/FindBar.h"
#include "shell/HtmlView.h"
#include "shell/Launcher.h"
#include "shell/PageNames.h"
#include "shell/ReadingPosition.h"
#include "shell/SampleBridge.h"
#include "shell/SearchIndex.h"
#include "shell/SearchResults.h"
#include "shell/SvgPicture.h"

#include <QDir>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShortcut>
#include <QStandardPaths>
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

// The HTML view's place; the strip and the find bar take their height from it.
constexpr QRect PageArea(241, 66, 548, 444);
constexpr int StripHeight = 24;
constexpr int FindBarHeight = 28;

// A magnifier drawn at the button's size: no font on a lab computer is
// sure to have the emoji.
QIcon magnifierIcon()
{
    // Drawn at 20 × 20, the icon size set on the search button, so it needs no scaling there at
    // normal scale.
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 2.2));
    painter.drawEllipse(QRectF(2.5, 2.5, 10, 10));
    // The handle is thicker than the ring and has round ends. It starts at 11.5, just outside the
    // ring's centre line, which crosses the diagonal at about 11.0 (centre 7.5, radius 5).
    painter.setPen(QPen(QColor(0, 0, 128), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11.5, 11.5), QPointF(17, 17));
    return QIcon(picture);
}

// A printer in the magnifier's colour: paper going in, the body, paper out.
QIcon printerIcon()
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 0, 128);
    painter.setPen(QPen(ink, 1.4));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5.5, 1.5, 9, 6));
    painter.setBrush(ink);
    // The parts overlap, so the drawing order shapes the picture: the dark body, from 7.5 to 14.5,
    // goes over the edge of the upper sheet, and the lower sheet, from 11.5, is then drawn over
    // the body.
    painter.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5.5, 11.5, 9, 7));
    painter.drawLine(QPointF(7.5, 14.5), QPointF(12.5, 14.5));
    painter.drawLine(QPointF(7.5, 16.5), QPointF(12.5, 16.5));
    return QIcon(picture);
}
} // namespace

// The order of construction matters. The view must exist before the last-page record and the find
// bar, which are given it, and the strip, the find bar and the view must all exist before the
// first layoutPageArea. The tree is filled before its signals are connected, so building it opens
// no page.
TextbookWindow::TextbookWindow(const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption);
    setFont(pixelFont(TimesNewRoman, 15));
    setFixedSize(OuterSize);

    // The visible middle of the title bar: a tab that moves the window when
    // dragged and names it for a screen reader.
    auto *titleTab = new QWidget(this);
    // This widget fills no background of its own, so the title bar that paintEvent draws on the
    // window shows through it.
    titleTab->setObjectName(QStringLiteral("TitleTab"));
    titleTab->setGeometry(0, 0, OuterSize.width(), Frame.top());
    titleTab->setAccessibleName(Caption.trimmed());
    new common::WindowMover(titleTab);

    m_client = new QWidget(this);
    m_client->setGeometry(QRect(QPoint(Frame.left(), Frame.top()), OuterSize.shrunkBy(Frame)));
    m_client->setAutoFillBackground(true);
    QPalette white = m_client->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_client->setPalette(white);

    // Two copies of the title, a pixel or two apart: a dark shadow under blue.
    const QFont titleFont = pixelFont(TimesNewRoman, 24, common::Bold);
    TntLabel1 = common::makeLabel(m_client, QStringLiteral("TntLabel1"), QStringLiteral("  Ондаскор "), {110, 5},
                                  {.font = titleFont});
    TntLabel2 = common::makeLabel(m_client, QStringLiteral("TntLabel2"), QStringLiteral("  Ондаскор  "), {112, 4},
                                  {.font = titleFont, .colour = Qt::blue});
    TntLabel3 = common::makeLabel(m_client, QStringLiteral("TntLabel3"), QStringLiteral(" М а з м ұ н ы"), {63, 46},
                                  {.font = pixelFont(TimesNewRoman, 16), .colour = QColor(0, 0, 128)});

    Image1 = new common::ClickableLabel(m_client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(739, 5, 33, 28);
    Image1->setCursor(Qt::PointingHandCursor);
    common::setHint(Image1, QStringLiteral("Жабу"));
    Image1->setAccessibleName(QStringLiteral("Жабу"));
    // The picture is rendered at the label's current size, so this has to come after setGeometry.
    setSvgPicture(Image1, QStringLiteral(":/shell/close.svg"));

    Image2 = new common::ClickableLabel(m_client);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(696, 5, 34, 28);
    Image2->setCursor(Qt::WhatsThisCursor);
    common::setHint(Image2, QStringLiteral("көмек"));
    Image2->setAccessibleName(QStringLiteral("көмек"));
    setSvgPicture(Image2, QStringLiteral(":/shell/help.svg"));

    SpeedButton1 = new common::SpeedButton(m_client);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("ТЕСТ"));
    SpeedButton1->setGeometry(18, 7, 80, 28);
    SpeedButton1->setFont(pixelFont(QStringLiteral("Arial"), 21, common::Bold));
    SpeedButton1->setStyleSheet(QStringLiteral("color: maroon"));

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
    // The inactive highlight takes the colour of the plain background and its text the plain text
    // colour, so the selected row looks like any other once the focus leaves.
    treePalette.setColor(QPalette::Inactive, QPalette::Highlight, treePalette.color(QPalette::Inactive, QPalette::Base));
    treePalette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         treePalette.color(QPalette::Inactive, QPalette::Text));
    TntTreeView1->setPalette(treePalette);
    buildTree();

    WebBrowser1 = new HtmlView(m_client);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    // The same rectangle as PageArea; layoutPageArea sets it again once the strip and the find bar
    // exist.
    WebBrowser1->setGeometry(241, 66, 548, 444);
    // The pages' samples run from the page: the bridge is offered to the textbook's own pages only.
    WebBrowser1->setPageBridge(new SampleBridge(textbookFolder(), this), textbookFolder());

    using common::makeButton;
    Button2 = makeButton(m_client, QStringLiteral("Button2"), QStringLiteral(" Бейне сабақ "), QRect(242, 41, 94, 23));
    TntButton1 = makeButton(m_client, QStringLiteral("TntButton1"), QStringLiteral("Теория"), QRect(344, 43, 69, 20));
    TntButton2 = makeButton(m_client, QStringLiteral("TntButton2"), QStringLiteral("Практика"), QRect(424, 43, 77, 20));
    Button1 = makeButton(m_client, QStringLiteral("Button1"), QStringLiteral("Мысалы"), QRect(512, 43, 63, 20));
    Button1->setFont(pixelFont(TimesNewRoman, 11));
    TntButton3 = makeButton(m_client, QStringLiteral("TntButton3"), QStringLiteral("Бақылау "), QRect(589, 43, 66, 20));
    TntButton4 = makeButton(m_client, QStringLiteral("TntButton4"),
                            QStringLiteral("Тапсырмалар"), QRect(664, 43, 98, 20));

    SearchEdit = new QLineEdit(m_client);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setGeometry(470, 9, 182, 24);
    SearchEdit->setFont(pixelFont(QStringLiteral("Arial"), 13));
    SearchEdit->setPlaceholderText(QStringLiteral("Кітаптан іздеу"));
    SearchEdit->setAccessibleName(QStringLiteral("Кітаптан іздеу"));
    SearchEdit->setClearButtonEnabled(true);
    common::setHint(SearchEdit, QStringLiteral("Кітаптан іздеу (Ctrl+Shift+F)"));

    SearchButton = new common::SpeedButton(m_client);
    SearchButton->setObjectName(QStringLiteral("SearchButton"));
    SearchButton->setGeometry(656, 7, 30, 28);
    SearchButton->setIcon(magnifierIcon());
    SearchButton->setIconSize({20, 20});
    SearchButton->setAutoRaise(true);
    SearchButton->setAccessibleName(QStringLiteral("Іздеу"));
    common::setHint(SearchButton, QStringLiteral("Іздеу"));

    PrintButton = new common::SpeedButton(m_client);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setGeometry(434, 7, 30, 28);
    PrintButton->setIcon(printerIcon());
    PrintButton->setIconSize({20, 20});
    PrintButton->setAutoRaise(true);
    PrintButton->setAccessibleName(QStringLiteral("Басып шығару"));
    common::setHint(PrintButton, QStringLiteral("Басып шығару немесе PDF-ке сақтау (Ctrl+P)"));

    m_resumeStrip = new QWidget(m_client);
    m_resumeStrip->setObjectName(QStringLiteral("ResumeStrip"));
    m_resumeStrip->setAutoFillBackground(true);
    QPalette stripPalette = m_resumeStrip->palette();
    stripPalette.setColor(QPalette::Window, QColor(255, 248, 214));
    m_resumeStrip->setPalette(stripPalette);
    auto *resumeText = new QLabel(m_resumeStrip);
    resumeText->setObjectName(QStringLiteral("ResumeText"));
    // Plain text keeps characters such as "<" in the text from being read as markup.
    resumeText->setTextFormat(Qt::PlainText);
    resumeText->setFont(pixelFont(TimesNewRoman, 13));
    auto *resumeButton = new QPushButton(QStringLiteral("Сонда оралу"), m_resumeStrip);
    resumeButton->setObjectName(QStringLiteral("ResumeButton"));
    resumeButton->setFont(pixelFont(TimesNewRoman, 13));
    auto *resumeClose = new common::SpeedButton(m_resumeStrip);
    resumeClose->setObjectName(QStringLiteral("ResumeClose"));
    resumeClose->setText(QStringLiteral("✕"));
    resumeClose->setAutoRaise(true);
    resumeClose->setAccessibleName(QStringLiteral("Жабу"));
    common::setHint(resumeClose, QStringLiteral("Жабу"));
    auto *stripLayout = new QHBoxLayout(m_resumeStrip);
    stripLayout->setContentsMargins(6, 0, 2, 0);
    // The stretch factor of 1 gives the spare width to the text, which pushes both buttons to the
    // right end of the strip.
    stripLayout->addWidget(resumeText, 1);
    stripLayout->addWidget(resumeButton);
    stripLayout->addWidget(resumeClose);
    // The strip stays hidden unless there is an earlier page to offer. Its place is not set here
    // but in layoutPageArea.
    m_resumeStrip->hide();
    m_lastPage = new LastPageRead(WebBrowser1, m_programFolder, this);
    if (const auto &offered = m_lastPage->offered()) {
        resumeText->setText(readingPositionText(*offered));
        m_resumeStrip->show();
    }

    m_findBar = new FindBar(WebBrowser1, m_client);
    connect(resumeButton, &QPushButton::clicked, this, common::handler(this, &TextbookWindow::returnToLastPage));
    connect(resumeClose, &QToolButton::clicked, this, [this] {
        m_resumeStrip->hide();
        layoutPageArea();
    });
    connect(SearchEdit, &QLineEdit::returnPressed, this, [this] { searchBook(SearchEdit->text()); });
    // With an empty box the button moves the cursor there instead of searching, so a first click
    // shows where to type.
    connect(SearchButton, &QToolButton::clicked, this, [this] {
        if (SearchEdit->text().trimmed().isEmpty())
            SearchEdit->setFocus(Qt::ShortcutFocusReason);
        else
            searchBook(SearchEdit->text());
    });
    connect(WebBrowser1, &HtmlView::loadFinished, this, common::handler(this, &TextbookWindow::pageLoaded));
    // The shortcuts are children of the window, which deletes them with itself; they work while
    // this window is active, whichever child has the focus.
    const auto shortcut = [this](const QKeySequence &keys, auto slot) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    connect(PrintButton, &QToolButton::clicked, this, common::handler(this, &TextbookWindow::printPage));
    shortcut(QKeySequence::Print, common::handler(this, &TextbookWindow::printPage));
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), [this] {
        SearchEdit->setFocus(Qt::ShortcutFocusReason);
        SearchEdit->selectAll();
    });
    shortcut(QKeySequence::Find, [this] {
        m_findBar->open();
        layoutPageArea();
    });
    // The first F3 only opens a hidden bar; later presses step through the matches. The layout
    // call is needed for the first case and changes nothing in the second.
    shortcut(QKeySequence(Qt::Key_F3), [this] {
        if (m_findBar->isHidden())
            m_findBar->open();
        else
            m_findBar->findNext();
        layoutPageArea();
    });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] {
        if (m_findBar->isHidden())
            m_findBar->open();
        else
            m_findBar->findPrevious();
        layoutPageArea();
    });
    // Gives the bar's 28 pixels back to the view after it closes.
    connect(m_findBar, &FindBar::closed, this, &TextbookWindow::layoutPageArea);
    layoutPageArea();

    StatusBar1 = new QStatusBar(m_client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, m_client->height() - 10, m_client->width(), 10);
    StatusBar1->setFocusPolicy(Qt::NoFocus);

    // Tab follows the layout: the top row left to right, the page buttons,
    // the contents, then the page with the strip above it and the find bar.
    const QList<QWidget *> tabOrder{SpeedButton1, PrintButton,  SearchEdit,  SearchButton, Image2,     Image1,
                                    Button2,      TntButton1,   TntButton2,  Button1,      TntButton3, TntButton4,
                                    TntTreeView1, resumeButton, resumeClose, WebBrowser1};
    // setTabOrder links just two widgets, so the list is chained pair by pair: the first with the
    // second, the second with the third, and so on.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    // Opening and closing branches changes the rows under the pointer; done
    // while the tree still handles the click, it would select another row.
    connect(TntTreeView1, &QTreeWidget::currentItemChanged, this, &TextbookWindow::expandOnly, Qt::QueuedConnection);
    // Unlike expandOnly above, this runs directly, during the change of selection, so the page is
    // opened before the branches are opened or closed.
    connect(TntTreeView1, &QTreeWidget::currentItemChanged, this, common::handler(this, &TextbookWindow::TntTreeView1Change));
    connect(TntButton1, &QPushButton::clicked, this, common::handler(this, &TextbookWindow::TntButton1Click));
    connect(TntButton2, &QPushButton::clicked, this, common::handler(this, &TextbookWindow::TntButton2Click));
    connect(TntButton3, &QPushButton::clicked, this, common::handler(this, &TextbookWindow::TntButton3Click));
    connect(TntButton4, &QPushButton::clicked, this, common::handler(this, &TextbookWindow::TntButton4Click));
    connect(Button1, &QPushButton::clicked, this, common::handler(this, &TextbookWindow::Button1Click));
    connect(SpeedButton1, &common::SpeedButton::clicked, this, common::handler(this, &TextbookWindow::SpeedButton1Click));
    connect(Image1, &common::ClickableLabel::clicked, this, common::handler(this, &TextbookWindow::Image1Click));
    connect(Image2, &common::ClickableLabel::clicked, this, &TextbookWindow::Image2Click);
    connect(Button2, &QPushButton::clicked, this, &TextbookWindow::Button2Click);

    // Enter presses the focused button, as Space does.
    common::pressButtonsOnEnter(this, nullptr);

    common::centreOnFirstShow(this);
    // The body starts at y = 25 over the full width, and a narrower piece starts at x = 50, y = 0.
    // They overlap, so their union is one shape with a tab on top rather than two separate pieces.
    common::shapeWindow(this, common::roundRectRegion(0, 25, 800, 550, 50, 50)
                                  .united(common::roundRectRegion(50, 0, 750, 80, 50, 50)));
}

TextbookWindow::~TextbookWindow() = default;

// A topic's parent is a position in the list of nodes made so far, and a negative one means a
// top-level node. Parents must therefore come before their children in the catalogue: a topic with
// parent 0 goes under the first node, while a parent not yet created would be an index out of
// range.
void TextbookWindow::buildTree()
{
    // Nodes carry their topic number and show the catalogue's title.
    QList<QTreeWidgetItem *> nodes;
    for (const Topic &topic : topics()) {
        QTreeWidgetItem *node = topic.parent < 0 ? new QTreeWidgetItem(TntTreeView1)
                                                 : new QTreeWidgetItem(nodes.at(topic.parent));
        node->setText(0, QString::fromUtf8(topic.title));
        node->setData(0, TopicRole, topic.number);
        nodes << node;
    }
}

// Keeps the branch of the current node open and closes the one just left. The call is queued, so
// both pointers must still be valid when it runs: do not delete nodes while one may be waiting.
void TextbookWindow::expandOnly(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    const auto branchOf = [](QTreeWidgetItem *node) {
        while (node && node->parent())
            node = node->parent();
        return node;
    };
    // Branches are compared by their top-level node, so moving between two children of one topic
    // closes nothing. With no current node, branchOf gives null and the previous branch is closed.
    if (previous && branchOf(previous) != branchOf(current))
        branchOf(previous)->setExpanded(false);
    if (current && current->childCount() > 0)
        current->setExpanded(true);
}

void TextbookWindow::TntTreeView1Change(QTreeWidgetItem *)
{
    // The stored number of the tree's selected node decides, not the node
    // the change was reported for.
    if (QTreeWidgetItem *selected = TntTreeView1->currentItem()) {
        // CurrentTopic follows only when the topic has a tree page of its own. Otherwise the view
        // keeps its page and the page buttons keep working on the topic before.
        const int topic = selected->data(0, TopicRole).toInt();
        if (openPage(topic, Action::Tree))
            CurrentTopic = topic;
    }
    // Button1 starts the example of a practice page, so it goes away whenever the selection
    // changes; TntButton2Click brings it back.
    Button1->hide();
}

// Returns whether the catalogue has such a page, not whether it loaded. Without one nothing
// changes: the view keeps its page and the last-page record hears nothing. Callers rely on this to
// update CurrentTopic or show Button1 only for a page that exists.
bool TextbookWindow::openPage(int topic, Action action, int scrollY)
{
    const auto page = entry(topic, action);
    if (page) {
        WebBrowser1->navigate(pagePath(m_programFolder, *page), scrollY);
        m_lastPage->pageOpened(topic, action, scrollY);
    }
    return page.has_value();
}

// The absolute form of the program folder. The index, the result links, the sample bridge and the
// relative paths in printPage all start from it, so they agree on one root.
QString TextbookWindow::textbookFolder() const
{
    return QDir(m_programFolder).absolutePath();
}

void TextbookWindow::searchBook(const QString &query)
{
    if (query.trimmed().isEmpty())
        return;
    // The index is built on the first search rather than with the window, and later searches reuse
    // it. The first search therefore takes longer, and files added afterwards are not in the
    // index.
    if (!m_index)
        m_index = std::make_unique<search::Index>(search::Index::build(textbookFolder()));
    const QList<search::Hit> hits = m_index->search(query);
    // The base address is the content folder, with its closing slash, so the results page's
    // "style.css" resolves to content/style.css. The result links are absolute and do not depend
    // on it.
    WebBrowser1->showHtml(resultsPage(query.trimmed(), *m_index, hits, textbookFolder()),
                          QUrl::fromLocalFile(textbookFolder() + QStringLiteral("/content/")));
}

// Starts from the full PageArea each time, so repeated calls do not shrink the view further.
// PageArea covers rows 66 to 509; with both extras shown, the strip takes 66 to 89, the find bar
// 482 to 509, and the view keeps the 392 rows between.
void TextbookWindow::layoutPageArea()
{
    QRect area = PageArea;
    // isHidden rather than isVisible: this also runs in the constructor, where no child is visible
    // yet because the window itself has not been shown.
    if (!m_resumeStrip->isHidden()) {
        m_resumeStrip->setGeometry(area.left(), area.top(), area.width(), StripHeight);
        area.setTop(area.top() + StripHeight);
    }
    if (!m_findBar->isHidden()) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: 509 + 1 - 28 puts
        // the bar's top at 482.
        m_findBar->setGeometry(area.left(), area.bottom() + 1 - FindBarHeight, area.width(), FindBarHeight);
        area.setBottom(area.bottom() - FindBarHeight);
    }
    WebBrowser1->setGeometry(area);
}

void TextbookWindow::pageLoaded()
{
    // A search result asks its page to mark the word it was found by.
    const QString word = findWordOf(WebBrowser1->url());
    // An address without the query item gives an empty word, and the find bar then stays as it is.
    if (!word.isEmpty()) {
        m_findBar->open(word);
        layoutPageArea();
    }
}

void TextbookWindow::returnToLastPage()
{
    const auto offered = m_lastPage->offered();
    if (!offered)
        return;
    // A copy, so the position stays the same while openPage below reports the reopened page to
    // m_lastPage.
    const ReadingPosition position = *offered;
    m_resumeStrip->hide();
    layoutPageArea();
    // The tree shows the topic without opening its tree page first.
    for (QTreeWidgetItemIterator it(TntTreeView1); *it; ++it) {
        if ((*it)->data(0, TopicRole).toInt() == position.topic) {
            QTreeWidgetItem *previous = TntTreeView1->currentItem();
            // Blocking the tree's signals stops both handlers of a selection change, so the
            // topic's tree page is not loaded only to be replaced. That also stops the queued
            // expandOnly, which is why it is called by hand with the node that was current before.
            const QSignalBlocker blocker(TntTreeView1);
            TntTreeView1->setCurrentItem(*it);
            expandOnly(*it, previous);
            break;
        }
    }
    // TntTreeView1Change did not run, so the topic for the page buttons has to be set here.
    CurrentTopic = position.topic;
    openPage(position.topic, position.action, position.scrollY);
    // Sets Button1 in both directions: shown for a practice page whose topic has an example,
    // hidden for anything else.
    Button1->setVisible(position.action == Action::Practice && entry(position.topic, Action::Example).has_value());
}

// Names the job after the page, lets the user choose a printer or a file, then either saves a PDF
// or prints. m_printer is also the busy flag: while it is set, another request returns at once, so
// every way out has to release it.
void TextbookWindow::printPage()
{
    // One print at a time: the engine still holds the printer of the last one.
    if (!WebBrowser1->hasView() || m_printer)
        return;
    const QString folder = textbookFolder();
    const QString shown = WebBrowser1->url().toLocalFile();
    // An address that is not a local file gives an empty path, which is no page of the catalogue,
    // so the label falls back to the page's title.
    const PageLabel label = describePage(shown.isEmpty() ? QString() : QDir(folder).relativeFilePath(shown),
                                         WebBrowser1->title());
    // A new account may have no documents folder yet: the home folder then.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists())
        documents = QDir::homePath();

    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setDocName(label.topic);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    // Without a printer (a student's computer at home) the dialog offers the
    // PDF file at once; with one, the printer comes first.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // The format and the suggested file name are set before the dialog is created on this
        // printer, so it starts from them.
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(pdfFileName(documents, label.topic, label.kind));
    }
    QPrintDialog dialog(m_printer.get(), this);
    // Only whole pages are offered: the PDF branch below passes on just the file name and the
    // layout, so a chosen range would be lost there.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) {
        // Cancelling must clear m_printer too, or the check at the top would refuse every later
        // print.
        m_printer.reset();
        return;
    }
    // Tests the result of the dialog, not the earlier choice, so it also covers a user who has
    // printers but picked a PDF file.
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty()) {
        // The engine's own PDF keeps the text as text: it can be searched and copied.
        WebBrowser1->saveAsPdf(m_printer->outputFileName(), m_printer->pageLayout());
        m_printer.reset();
        return;
    }
    // The printer has to outlive this function, so it is released when the view reports the end of
    // printing. The connection is made before print() so that an early signal is not missed, and
    // it is single-shot so that connections do not pile up from one print to the next.
    connect(WebBrowser1, &HtmlView::printed, this, [this] { m_printer.reset(); }, Qt::SingleShotConnection);
    WebBrowser1->print(m_printer.get());
}

void TextbookWindow::TntButton1Click()
{
    // The result is not needed: if the current topic has no theory page, openPage leaves the view
    // alone. The control and tasks buttons work the same way.
    openPage(CurrentTopic, Action::Theory);
}

void TextbookWindow::TntButton2Click()
{
    // The example button appears only once a practice page has been opened; if there is none, its
    // state stays as it was.
    if (openPage(CurrentTopic, Action::Practice))
        Button1->show();
}

void TextbookWindow::TntButton3Click()
{
    openPage(CurrentTopic, Action::Control);
}

void TextbookWindow::TntButton4Click()
{
    openPage(CurrentTopic, Action::Tasks);
}

void TextbookWindow::Button1Click()
{
    // A topic without an example starts nothing. The path is built from the working folder at the
    // moment of the click, not from the program folder.
    if (const auto example = entry(CurrentTopic, Action::Example))
        startProgram(examplePath(QDir::currentPath(), *example));
}

void TextbookWindow::SpeedButton1Click()
{
    // The runner can only run a quiz it is given: the course quiz beside the shell.
    const QString runner = findQuizRunner(m_programFolder, QDir::currentPath(),
                                          QString::fromLocal8Bit(qgetenv("PATH")));
    // If the search finds no runner, its bare name is passed instead of a path. The quiz path gets
    // the platform's separators because it goes to another program as an argument: on Windows
    // "a/b" becomes "a\b".
    startProgram(runner.isEmpty() ? QString::fromLatin1(QuizRunnerName) : runner,
                 {QDir::toNativeSeparators(courseQuizPath(m_programFolder))});
}

void TextbookWindow::Image1Click()
{
    // The process ends at once; the ending task writes the last page read.
    common::endProcessNow();
}

void TextbookWindow::Image2Click()
{
    Q_EMIT aboutRequested();
}

void TextbookWindow::Button2Click()
{
    // The path is built on each press, from the working folder of that moment.
    Q_EMIT videoRequested(videoPagePath(QDir::currentPath()));
}

void TextbookWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On first activation the focus goes to the tree, which then selects its
    // first node: the introduction opens.
    if (!m_activated) {
        // Set once, so showing the window again keeps the selected topic and the open page.
        m_activated = true;
        TntTreeView1->setFocus();
        // A node that is already current is kept. Otherwise selecting the first one runs
        // TntTreeView1Change, which opens its page and hides Button1.
        if (!TntTreeView1->currentItem())
            TntTreeView1->setCurrentItem(TntTreeView1->topLevelItem(0));
        // Comes last, so the page opened just above is reported to the record before recording
        // starts.
        m_lastPage->startRecording();
    }
}

void TextbookWindow::paintEvent(QPaintEvent *)
{
    // The frame and the title bar; the shape leaves the middle of the title
    // bar visible as a tab at the top of the window.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // One pixel shorter than the frame's top margin, so a single row in the button colour
    // separates the title bar from the client area.
    const QRect titleBar(0, 0, width(), Frame.top() - 1);
    QLinearGradient gradient(titleBar.topLeft(), titleBar.bottomLeft());
    gradient.setColorAt(0, QColor(0x3a, 0x6e, 0xc6));
    gradient.setColorAt(1, QColor(0x0a, 0x3c, 0x96));
    painter.fillRect(titleBar, gradient);
    painter.setPen(Qt::white);
    painter.setFont(pixelFont(QStringLiteral("Arial"), 12, common::Bold));
    // The text starts 8 pixels in, and the caption's 35 leading blanks move the visible words
    // further right, towards the tab that the window's shape leaves at the top.
    painter.drawText(titleBar.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, Caption);
}

} // namespace shell
