// Builds the file topic's editor as its page does and runs its menu. Files go
// through the editors' shared text files: read in either encoding, saved as
// UTF-8 in one step, so a failed save leaves the old file as it was.
#include "examples/fileeditor/FileEditorWindow.h"

#include "examples/fileeditor/NumberedLines.h"

#include "common/Label.h"
#include "common/Memo.h"
#include "common/Messages.h"
#include "common/TextEditor.h"
#include "common/TextFiles.h"
#include "common/Window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace fileeditor {

namespace {
// Edits one text file at a time, with two pieces of state that must stay in step: CurrentFile,
// empty while the text has no name, and the document's modified flag. Opening and saving under a
// name change them only after the file operation has succeeded, then showFileName() brings the
// title and status bar into line. Commands that would replace the text, and closing, first pass
// mayDiscardText(), which can run the ordinary save command and judges its outcome by the modified
// flag.
const QString captionStart = QStringLiteral("Мәтін өңдегіш — ");

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Canonical paths resolve links, so a link and its target count as one file. They exist only
    // for existing files: for a missing one the result is empty, and two different missing files
    // would compare equal. Hence the test, with absolute paths as the fallback.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}
} // namespace

FileEditorWindow::FileEditorWindow(QWidget *parent)
    : QMainWindow(parent), m_dialogs(common::standardDialogs(QStringLiteral("fileeditor")))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(captionStart + QStringLiteral("жаңа мәтін"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    mnuFile = MainMenu1->addMenu(QStringLiteral("&Файл"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNew = common::menuItem(mnuFile, QStringLiteral("mnuNew"), QStringLiteral("&Жаңа"),
                              QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuOpen = common::menuItem(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Ашу…"),
                               QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSave = common::menuItem(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Сақтау"),
                               QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSaveAs = common::menuItem(mnuFile, QStringLiteral("mnuSaveAs"), QStringLiteral("&Басқаша сақтау…"));
    mnuNumbered = common::menuItem(mnuFile, QStringLiteral("mnuNumbered"), QStringLiteral("&Нөмірлеп сақтау…"));
    N1 = mnuFile->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    mnuExit = common::menuItem(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("Ш&ығу"));
    mnuFormat = MainMenu1->addMenu(QStringLiteral("&Пішім"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    mnuFont = common::menuItem(mnuFormat, QStringLiteral("mnuFont"), QStringLiteral("&Қаріп…"));
    mnuColor = common::menuItem(mnuFormat, QStringLiteral("mnuColor"), QStringLiteral("Ө&ң түсі…"));

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    common::LabelLook panelLook; // the status bar lays its panel out
    panelLook.autoSize = false;
    SimpleText = common::makeLabel(StatusBar1, QStringLiteral("SimpleText"), QString(), {}, panelLook);
    // The stretch factor of 1 lets the only panel take the free width, leaving room for a long
    // path.
    StatusBar1->addWidget(SimpleText, 1);

    Memo1 = common::makeEditorMemo(this, false);

    connect(mnuNew, &QAction::triggered, this, common::handler(this, &FileEditorWindow::mnuNewClick));
    connect(mnuOpen, &QAction::triggered, this, common::handler(this, &FileEditorWindow::mnuOpenClick));
    connect(mnuSave, &QAction::triggered, this, common::handler(this, &FileEditorWindow::mnuSaveClick));
    connect(mnuSaveAs, &QAction::triggered, this, common::handler(this, &FileEditorWindow::mnuSaveAsClick));
    connect(mnuNumbered, &QAction::triggered, this, common::handler(this, &FileEditorWindow::mnuNumberedClick));
    connect(mnuExit, &QAction::triggered, this, common::handler(this, &FileEditorWindow::mnuExitClick));
    connect(mnuFont, &QAction::triggered, this, common::handler(this, &FileEditorWindow::mnuFontClick));
    connect(mnuColor, &QAction::triggered, this, common::handler(this, &FileEditorWindow::mnuColorClick));
}

FileEditorWindow::~FileEditorWindow() = default;

void FileEditorWindow::setDialogs(common::EditorDialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

// Call it after CurrentFile has been set. For /texts/notes.txt the title ends in notes.txt while
// the status bar shows the whole path. The native separators are for display only; CurrentFile
// keeps the form it was given.
void FileEditorWindow::showFileName()
{
    setWindowTitle(captionStart + QFileInfo(CurrentFile).fileName());
    common::setLabelText(SimpleText, QDir::toNativeSeparators(CurrentFile));
}

void FileEditorWindow::mnuNewClick()
{
    if (!mayDiscardText())
        return;
    Memo1->clear();
    Memo1->document()->setModified(false);
    // Without this the next save would write the new text over the file that was open before. The
    // title is then set directly, because showFileName() needs a name to show.
    CurrentFile.clear();
    setWindowTitle(captionStart + QStringLiteral("жаңа мәтін"));
    common::setLabelText(SimpleText, QString());
}

void FileEditorWindow::mnuOpenClick()
{
    // Asked before the file dialog opens. If the user lets the text go but then cancels that
    // dialog, the method returns with the memo still untouched.
    if (!mayDiscardText())
        return;
    const QString fileName = m_dialogs.openFileName(this);
    if (fileName.isEmpty())
        return;
    // The file is read completely into a result before the memo is touched, which is what allows
    // the early return on an error.
    const common::ReadResult file = common::readTextFile(fileName);
    if (!file.ok()) {
        // The text in the memo and the open file's name stay as they were.
        common::reportError(file.error);
        return;
    }
    Memo1->setPlainText(file.text);
    // Must follow setPlainText(), so that the freshly loaded text counts as unchanged and the next
    // command does not ask about it.
    Memo1->document()->setModified(false);
    CurrentFile = fileName;
    showFileName();
}

// Writes the memo's text and reports a failure itself, so callers need not show a message. It
// leaves CurrentFile alone; the modified flag is cleared only on success, and mayDiscardText()
// relies on that.
bool FileEditorWindow::saveTo(const QString &fileName)
{
    if (const QString error = common::saveTextFile(fileName, Memo1->toPlainText()); !error.isEmpty()) {
        common::reportError(error);
        return false;
    }
    Memo1->document()->setModified(false);
    return true;
}

void FileEditorWindow::mnuSaveAsClick()
{
    const QString fileName = m_dialogs.saveFileName(this);
    if (fileName.isEmpty())
        return;
    // The name is the open file's only once the text is really there.
    if (!saveTo(fileName))
        return;
    CurrentFile = fileName;
    showFileName();
}

// Returns nothing, whether the save succeeded, failed or was cancelled: the outcome can be read
// from the document's modified flag. A text without a name takes the path that asks for one.
void FileEditorWindow::mnuSaveClick()
{
    if (CurrentFile.isEmpty())
        mnuSaveAsClick();
    else
        saveTo(CurrentFile);
}

// Exports a copy: neither CurrentFile nor the modified flag changes, so unsaved text still counts
// as unsaved afterwards.
void FileEditorWindow::mnuNumberedClick()
{
    const QString fileName = m_dialogs.saveFileName(this);
    if (fileName.isEmpty())
        return; // the student cancelled
    // Numbering the open file in place would leave it different from the memo that stands for it.
    // An unnamed text has no such file, so the comparison is skipped.
    if (!CurrentFile.isEmpty() && sameFile(fileName, CurrentFile)) {
        common::reportError(QStringLiteral("Нөмірленген көшірме ашық файлдың орнына жазылмайды: басқа ат таңдаңыз."));
        return;
    }
    // The same list gives both the file's content and the count in the message, so the two agree.
    const QStringList lines = common::memoLines(Memo1->toPlainText());
    if (const QString error = common::saveTextFile(fileName, numberedLines(lines)); !error.isEmpty()) {
        common::reportError(error);
        return;
    }
    common::showMessage(QStringLiteral("Жазылған жолдар: %1").arg(lines.size()));
}

void FileEditorWindow::mnuExitClick()
{
    close();
}

void FileEditorWindow::mnuFontClick()
{
    // An empty optional means the dialog was cancelled, and the memo keeps its font.
    if (const std::optional<QFont> font = m_dialogs.font(this, Memo1->font()))
        Memo1->setFont(*font);
}

void FileEditorWindow::mnuColorClick()
{
    const QColor current = Memo1->palette().color(QPalette::Base);
    if (const std::optional<QColor> colour = m_dialogs.colour(this, current)) {
        // Changes a copy of the memo's palette and only its Base role, the background behind the
        // text; the text and selection colours stay as they are.
        QPalette palette = Memo1->palette();
        palette.setColor(QPalette::Base, *colour);
        Memo1->setPalette(palette);
    }
}

void FileEditorWindow::closeEvent(QCloseEvent *event)
{
    bool CanClose = true;
    FormCloseQuery(CanClose);
    // Accepting lets the window close; ignoring keeps it open, for example after a cancelled save
    // dialog.
    if (CanClose)
        event->accept();
    else
        event->ignore();
}

void FileEditorWindow::FormCloseQuery(bool &CanClose)
{
    CanClose = mayDiscardText();
}

// The save command returns no result, so the lambda reads the flag instead. Take a changed text
// without a name: the user agrees to save, then cancels the file dialog; mnuSaveAsClick() returns
// early, the flag is still set, the lambda gives false and the text is kept. There is no exception
// here for an empty memo, since emptying an open file's text is a change too.
bool FileEditorWindow::mayDiscardText()
{
    return common::mayDiscardText(this, Memo1, [this] {
        mnuSaveClick();
        // A cancelled or failed save leaves the text changed: it stays.
        return !Memo1->document()->isModified();
    });
}

} // namespace fileeditor
