// Builds the editor as its page does, component by component, and wires the
// tool bar's buttons to the menu's handlers so that every command can be given
// from the menu, by its shortcut key or with a button.
#include "examples/editor/EditorWindow.h"

#include "examples/editor/ImageList.h"

#include "common/Label.h"
#include "common/Memo.h"
#include "common/Messages.h"
#include "common/TextEditor.h"
#include "common/TextFiles.h"
#include "common/Window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace editor {

namespace {
// Runs an editor window in which menu items, shortcuts and tool buttons end in the same handlers.
// The constructor builds the controls, then connects them, then fills the status bar. The memo is
// the single source of truth: its font and wrap mode decide the check marks, and its document's
// modified flag decides whether text needs a question. Starting a new text and closing the window
// both pass through mayDiscardText(), which may call saveCopy() and goes on only if the text was
// saved or may go.
QToolButton *toolButton(QToolBar *bar, const QString &name, const QIcon &icon, const QString &hint)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setAutoRaise(true);
    // A picture only: the hint is what the button says, to the eye and to a screen reader.
    common::setHint(button, hint);
    button->setAccessibleName(hint);
    bar->addWidget(button);
    return button;
}
} // namespace

EditorWindow::EditorWindow(QWidget *parent)
    : QMainWindow(parent), m_dialogs(common::standardDialogs(QStringLiteral("editor")))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Мәтін өңдегіш"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    // The only context menu is the memo's own.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The ImageIndex values are positions in this list, so imageList() must return its pictures in
    // the enum's order: ExitImage is 2 and picks the third.
    const QList<QIcon> ImageList1 = imageList();

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    mnuFile = MainMenu1->addMenu(QStringLiteral("&Файл"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNew = common::menuItem(mnuFile, QStringLiteral("mnuNew"), QStringLiteral("&Жаңа"),
                              QKeySequence(Qt::CTRL | Qt::Key_N), ImageList1[NewSheetImage]);
    N1 = mnuFile->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    mnuExit = common::menuItem(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("&Шығу"), {}, ImageList1[ExitImage]);
    mnuFormat = MainMenu1->addMenu(QStringLiteral("&Пішім"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    mnuWrap = common::menuItem(mnuFormat, QStringLiteral("mnuWrap"), QStringLiteral("Сөзді &тасымалдау"));
    mnuWrap->setCheckable(true);
    // Set by hand to describe the memo's starting state. It must agree with the wrap mode the memo
    // is created with, because mnuWrapClick() looks only at the memo.
    mnuWrap->setChecked(true);
    mnuBold = common::menuItem(mnuFormat, QStringLiteral("mnuBold"), QStringLiteral("&Қалың қаріп"),
                               QKeySequence(Qt::CTRL | Qt::Key_B), ImageList1[BoldImage]);
    mnuBold->setCheckable(true);
    mnuHelp = MainMenu1->addMenu(QStringLiteral("&Анықтама"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout = common::menuItem(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("Бағдарлама &туралы"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    pmSelectAll = common::menuItem(PopupMenu1, QStringLiteral("pmSelectAll"), QStringLiteral("Барлығын ерекшелеу"));
    pmCopy = common::menuItem(PopupMenu1, QStringLiteral("pmCopy"), QStringLiteral("Көшіру"));
    pmPaste = common::menuItem(PopupMenu1, QStringLiteral("pmPaste"), QStringLiteral("Қою"));

    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setAccessibleName(QStringLiteral("Саймандар панелі"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize({16, 16});
    ToolButton1 = toolButton(ToolBar1, QStringLiteral("ToolButton1"), ImageList1[NewSheetImage],
                             QStringLiteral("Жаңа мәтін"));
    ToolButton2 = toolButton(ToolBar1, QStringLiteral("ToolButton2"), ImageList1[BoldImage],
                             QStringLiteral("Қалың қаріп"));
    ToolButton2->setCheckable(true); // Style = tbsCheck
    ToolButton3 = ToolBar1->addSeparator();
    ToolButton3->setObjectName(QStringLiteral("ToolButton3"));
    ToolButton4 = toolButton(ToolBar1, QStringLiteral("ToolButton4"), ImageList1[ExitImage], QStringLiteral("Шығу"));

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    common::LabelLook panelLook; // the status bar lays its panels out
    panelLook.autoSize = false;
    // The index doubles as the stretch factor: panel 0 gets 0 and panel 1 gets 1, so the second
    // panel takes the width that is left.
    for (int i = 0; i < int(Panels.size()); ++i) {
        Panels[i] = common::makeLabel(StatusBar1, QStringLiteral("Panels[%1]").arg(i), QString(), {}, panelLook);
        StatusBar1->addWidget(Panels[i], i);
    }
    // A fixed width keeps the second panel from shifting as the line count gains digits.
    Panels[0]->setFixedWidth(120);

    Memo1 = common::makeEditorMemo(this, true);
    // With this policy the memo emits customContextMenuRequested instead of showing its built-in
    // menu; the connection below opens PopupMenu1.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(mnuNew, &QAction::triggered, this, common::handler(this, &EditorWindow::mnuNewClick));
    connect(mnuExit, &QAction::triggered, this, common::handler(this, &EditorWindow::mnuExitClick));
    connect(mnuWrap, &QAction::triggered, this, common::handler(this, &EditorWindow::mnuWrapClick));
    connect(mnuBold, &QAction::triggered, this, common::handler(this, &EditorWindow::mnuBoldClick));
    connect(mnuAbout, &QAction::triggered, this, common::handler(this, &EditorWindow::mnuAboutClick));
    connect(pmSelectAll, &QAction::triggered, this, common::handler(this, &EditorWindow::pmSelectAllClick));
    connect(pmCopy, &QAction::triggered, this, common::handler(this, &EditorWindow::pmCopyClick));
    connect(pmPaste, &QAction::triggered, this, common::handler(this, &EditorWindow::pmPasteClick));
    // The buttons run the menu's handlers (OnClick chosen from the list).
    connect(ToolButton1, &QToolButton::clicked, this, common::handler(this, &EditorWindow::mnuNewClick));
    // The button's state, not only its click: a screen reader toggles it.
    connect(ToolButton2, &QToolButton::toggled, this, [this](bool down) {
        if (down != Memo1->font().bold())
            common::guarded([this] { mnuBoldClick(); });
    });
    connect(ToolButton4, &QToolButton::clicked, this, common::handler(this, &EditorWindow::mnuExitClick));
    connect(Memo1, &QPlainTextEdit::textChanged, this, common::handler(this, &EditorWindow::Memo1Change));
    // A scroll area reports this position in its viewport's coordinates, so the viewport does the
    // mapping; mapping through Memo1 would be off by its frame.
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });

    // Comes last because it writes into the panels, which must exist by now.
    FormCreate();
}

EditorWindow::~EditorWindow() = default;

// Takes effect from the next save, since saveCopy() looks up the function at the moment it is
// called.
void EditorWindow::setDialogs(common::EditorDialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

// Writes the starting count itself, because Memo1Change() runs only once the text changes.
void EditorWindow::FormCreate()
{
    common::setLabelText(Panels[0], QStringLiteral("Жолдар: 0"));
    common::setLabelText(Panels[1], QStringLiteral("Оң батырма — жанама мәзір"));
}

void EditorWindow::mnuNewClick()
{
    // The question must come before clear(), which also drops the undo history: after it the old
    // text cannot be brought back.
    if (!mayDiscardText())
        return;
    Memo1->clear();
    Memo1->document()->setModified(false);
    Memo1->setFocus();
}

// Asks nothing here: close() leads to closeEvent(), which puts the question. A second check here
// could ask the user twice.
void EditorWindow::mnuExitClick()
{
    close();
}

void EditorWindow::mnuWrapClick()
{
    // The memo holds the state; the check mark follows it whoever asked.
    const bool wrap = Memo1->lineWrapMode() == QPlainTextEdit::NoWrap;
    // The action has already flipped its own mark when this runs, so the new state is taken from
    // the memo: NoWrap gives wrap = true, and any other mode gives false. setChecked() does not
    // emit triggered, so the handler is not entered again.
    common::setWordWrap(Memo1, wrap);
    mnuWrap->setChecked(wrap);
}

void EditorWindow::mnuBoldClick()
{
    // Menu item and button both flip themselves when used; the memo's font
    // decides, and both marks are set from it.
    QFont font = Memo1->font();
    font.setBold(!font.bold());
    // The font must change before the marks do. Checking ToolButton2 emits toggled, whose handler
    // compares the button with the memo's font; with the old font still in place it would call
    // this method again.
    Memo1->setFont(font);
    mnuBold->setChecked(font.bold());
    ToolButton2->setChecked(font.bold());
}

void EditorWindow::mnuAboutClick()
{
    common::showMessage(QStringLiteral("Мәтін өңдегіш\n1.9-тақырыптың практикалық жұмысы"));
}

void EditorWindow::pmSelectAllClick()
{
    Memo1->selectAll();
}

void EditorWindow::pmCopyClick()
{
    Memo1->copy();
}

void EditorWindow::pmPasteClick()
{
    Memo1->paste();
}

// Recounts from a full copy of the text on each change, so the panel needs no running total that
// could drift after a paste or an undo.
void EditorWindow::Memo1Change()
{
    common::setLabelText(Panels[0], QStringLiteral("Жолдар: %1").arg(common::lineCount(Memo1->toPlainText())));
}

// Both the menu's exit command and the window's own close button arrive here. Ignoring the event
// keeps the window open with its text.
void EditorWindow::closeEvent(QCloseEvent *event)
{
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (CanClose)
        event->accept();
    else
        event->ignore();
}

// Answers through its parameter: the caller's initial true is overwritten in either case.
void EditorWindow::FormCloseQuery(bool &CanClose)
{
    CanClose = mayDiscardText();
}

// The empty test comes first and short-circuits, so no question appears for an empty memo. A
// single space already counts as text. The lambda's result tells the shared helper whether the
// save succeeded.
bool EditorWindow::mayDiscardText()
{
    // Nothing is lost with an empty memo, changed or not.
    return Memo1->document()->isEmpty() || common::mayDiscardText(this, Memo1, [this] { return saveCopy(); });
}

// No file name is kept, so every save asks for one again.
bool EditorWindow::saveCopy()
{
    const QString fileName = m_dialogs.saveFileName(this);
    if (fileName.isEmpty())
        return false;
    // An empty string means success. On an error the modified flag stays set, so the text still
    // counts as unsaved.
    if (const QString error = common::saveTextFile(fileName, Memo1->toPlainText()); !error.isEmpty()) {
        common::reportError(error);
        return false;
    }
    Memo1->document()->setModified(false);
    return true;
}

} // namespace editor
