// The file topic's editor as a student uses it: save with Ctrl+S, open a
// Kazakh and a Windows-1251 file, write a numbered copy, pick font and
// colour; files that cannot be opened or saved are reported and nothing is
// lost; changed text is asked about on New, Open and closing.
#include "tests/support/ModalCatcher.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/FieldTyping.h"
#include "tests/support/WindowTesting.h"
#include "examples/fileeditor/FileEditorWindow.h"

#include "common/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace fileeditor;

// Drives a real FileEditorWindow through its shortcuts and menu actions, then checks the memo, the
// title, the path label and the bytes on disk. The file, font and colour dialogs are replaced by
// lambdas that return answers stored in the test object, so a test sets the answer first and
// triggers the action afterwards. Message boxes are modal, so a test that expects one creates its
// ModalCatcher before the action that raises it. Each test function and data row gets a new window
// and a new temporary folder from init(), and cleanup() takes both away.
class TestFileEditorWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void kazakhRoundTrip();
    void openWindows1251();
    void openRefused_data();
    void openRefused();
    void saveIntoFolderName();
    void saveWithoutAccess();
    void numberedCopy();
    void numberedCopyNeverReplacesTheText();
    void fontAndColour();
    void unsavedText_data();
    void unsavedText();

private:
    template<typename T>
    T *control(const char *name) const
    {
        return testsupport::control<T>(m_window.get(), name);
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray contents(const QString &name) const;
    void type(const QString &text);
    // Ctrl is the default modifier, so key(Qt::Key_S) means Ctrl+S.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);
    QPlainTextEdit *memo() const { return control<QPlainTextEdit>("Memo1"); }

    // Declared before the window, so that even without cleanup() the window is destroyed first and
    // its folder after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FileEditorWindow> m_window;
    // The test's answers to the dialogs, and how often each was asked.
    QString m_openAnswer;
    // An empty name stands for a cancelled dialog, as with the file dialogs of Qt.
    QString m_saveAnswer;
    // Here an optional without a value means cancelled; init() starts each test in that state.
    std::optional<QFont> m_fontAnswer;
    std::optional<QColor> m_colourAnswer;
    // Some tests compare these to prove that no dialog was asked for, as when Ctrl+S already knows
    // its file.
    int m_openPrompts = 0;
    int m_savePrompts = 0;
};

namespace {
const QString kazakh = QStringLiteral("Сәлем, әлем!\nӘ Ғ Қ Ң Ө Ұ Ү Һ І ә ғ қ ң ө ұ ү һ і");
const QString caption = QStringLiteral("Мәтін өңдегіш — ");
} // namespace

// Qt Test runs this before each test function and before each row of a data-driven one, so answers
// and counts never leak from one row into the next.
void TestFileEditorWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_openAnswer.clear();
    m_saveAnswer.clear();
    m_fontAnswer.reset();
    m_colourAnswer.reset();
    m_openPrompts = m_savePrompts = 0;

    m_window = std::make_unique<FileEditorWindow>();
    common::EditorDialogs dialogs;
    // The lambdas capture this and read the member when they are called. A test can therefore
    // change m_openAnswer or m_saveAnswer at any time after init() without setting the dialogs
    // again.
    dialogs.openFileName = [this](QWidget *) {
        ++m_openPrompts;
        return m_openAnswer;
    };
    dialogs.saveFileName = [this](QWidget *) {
        ++m_savePrompts;
        return m_saveAnswer;
    };
    dialogs.font = [this](QWidget *, const QFont &) { return m_fontAnswer; };
    dialogs.colour = [this](QWidget *, const QColor &) { return m_colourAnswer; };
    m_window->setDialogs(dialogs);
    m_window->show();
    m_window->activateWindow();
    // Shortcuts and focus depend on an active window, so the tests start once the activation has
    // really arrived.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestFileEditorWindow::cleanup()
{
    // Several tests end with changed text on purpose. Clearing the mark leaves nothing to ask
    // about while the window is taken down, where no catcher would answer.
    memo()->document()->setModified(false);
    m_window.reset();
    m_dir.reset();
}

// Replaces a file that already exists. A folder within the name must have been made before, as
// saveWithoutAccess() does with mkdir.
void TestFileEditorWindow::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A missing file and an empty one both give an empty array. unsavedText() uses this to check that
// nothing was written under a name.
QByteArray TestFileEditorWindow::contents(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestFileEditorWindow::type(const QString &text)
{
    // After a file is opened the cursor stands at the start of the text, so without this move the
    // typed text would land before the old one.
    memo()->moveCursor(QTextCursor::End);
    testsupport::typeLines(memo(), text);
}

void TestFileEditorWindow::key(int key, Qt::KeyboardModifiers modifiers)
{
    // Shortcuts reach the active window only; with no window manager the
    // test gives the window back its activation after a message box.
    m_window->activateWindow();
    // Activation arrives through the event loop, so it is waited for and not read once. A key sent
    // earlier could miss its shortcut.
    QTRY_VERIFY(m_window->isActiveWindow());
    QTest::keyClick(memo(), Qt::Key(key), modifiers);
}

void TestFileEditorWindow::startState()
{
    QCOMPARE(m_window->windowTitle(), caption + QStringLiteral("жаңа мәтін"));
    QStringList items;
    // Flattens the menu bar into one list: a menu's title, then its items as "name text shortcut",
    // with "-" for a separator. An item without a shortcut keeps the blank before it, which is why
    // "mnuSaveAs &Басқаша сақтау… " ends in one. Order, letters and shortcuts are all checked by
    // the single comparison below.
    for (QAction *menu : control<QMenuBar>("MainMenu1")->actions()) {
        items << menu->text();
        for (QAction *item : menu->menu()->actions())
            items << (item->isSeparator() ? QStringLiteral("-")
                                          : item->objectName() + u' ' + item->text() + u' '
                                                + item->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(items, (QStringList{"&Файл", "mnuNew &Жаңа Ctrl+N", "mnuOpen &Ашу… Ctrl+O", "mnuSave &Сақтау Ctrl+S",
                                 "mnuSaveAs &Басқаша сақтау… ", "mnuNumbered &Нөмірлеп сақтау… ", "-",
                                 "mnuExit Ш&ығу ", "&Пішім", "mnuFont &Қаріп… ", "mnuColor Ө&ң түсі… "}));
    QCOMPARE(memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(control<QLabel>("SimpleText")->text().isEmpty());
}

void TestFileEditorWindow::kazakhRoundTrip()
{
    type(kazakh);
    QVERIFY(memo()->document()->isModified());
    m_saveAnswer = path(QStringLiteral("мәтін.txt"));
    key(Qt::Key_S);
    QCOMPARE(m_savePrompts, 1);
    // Compared byte for byte: a byte order mark or an added final line break would fail here.
    QCOMPARE(contents(QStringLiteral("мәтін.txt")), kazakh.toUtf8());
    QCOMPARE(m_window->windowTitle(), caption + QStringLiteral("мәтін.txt"));
    QCOMPARE(control<QLabel>("SimpleText")->text(), QDir::toNativeSeparators(m_saveAnswer));
    QVERIFY(!memo()->document()->isModified());

    // Ctrl+S again writes to the same file without asking for a name.
    type(QStringLiteral("\nүшінші жол"));
    key(Qt::Key_S);
    QCOMPARE(m_savePrompts, 1);
    QCOMPARE(contents(QStringLiteral("мәтін.txt")), (kazakh + QStringLiteral("\nүшінші жол")).toUtf8());

    // A new text, then the file opened again: every letter is back.
    key(Qt::Key_N);
    QVERIFY(memo()->toPlainText().isEmpty());
    QCOMPARE(m_window->windowTitle(), caption + QStringLiteral("жаңа мәтін"));
    m_openAnswer = m_saveAnswer;
    key(Qt::Key_O);
    QCOMPARE(memo()->toPlainText(), kazakh + QStringLiteral("\nүшінші жол"));
    QVERIFY(!memo()->document()->isModified());
    QCOMPARE(m_window->windowTitle(), caption + QStringLiteral("мәтін.txt"));
}

void TestFileEditorWindow::openWindows1251()
{
    // "Привет, школа! і" as an older school machine saved it.
    write(QStringLiteral("ескі.txt"), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xF8\xEA\xEE\xEB\xE0! \xB3\r\n"));
    m_openAnswer = path(QStringLiteral("ескі.txt"));
    control<QAction>("mnuOpen")->trigger();
    QCOMPARE(memo()->toPlainText(), QStringLiteral("Привет, школа! і\n"));
    // Saved again, it is UTF-8.
    key(Qt::Key_S);
    // The name is known from opening, so no dialog is asked. The bytes end in \n alone: the \r of
    // the old file is not written back.
    QCOMPARE(contents(QStringLiteral("ескі.txt")), QStringLiteral("Привет, школа! і\n").toUtf8());
}

void TestFileEditorWindow::openRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // For this kind the test writes nothing at all, so f.txt does not exist when it is opened.
    QTest::newRow("missing") << "missing" << "мұндай файл жоқ";
    QTest::newRow("a picture") << "binary" << "бұл мәтіндік файл емес";
    QTest::newRow("over 16 MB") << "large" << "файл тым үлкен (16 МБ-тан асады)";
}

// A refused file must not cost the student the open one. The second Open raises two boxes: first
// the question about the changed text, answered with No, then the report with the reason at index
// 1.
void TestFileEditorWindow::openRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // A file is open and its text changed.
    write(QStringLiteral("бар.txt"), "бар мәтін");
    m_openAnswer = path(QStringLiteral("бар.txt"));
    control<QAction>("mnuOpen")->trigger();
    type(QStringLiteral(" және жаңасы"));

    m_openAnswer = path(QStringLiteral("f.txt"));
    if (kind == u"binary") {
        // The length is given because the data holds zero bytes. Without it QByteArray would stop
        // at the first one and keep 8 of the 16 bytes, losing the very part that makes the file
        // binary.
        write(QStringLiteral("f.txt"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    } else if (kind == u"large") {
        QFile file(m_openAnswer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that must be refused. resize() makes the file
        // that long without the test having to build 16 MB of data.
        QVERIFY(file.resize(common::maxTextFileSize + 1));
    }
    ModalCatcher catcher;
    catcher.setAnswer(QMessageBox::No); // do not save "бар.txt"
    control<QAction>("mnuOpen")->trigger();
    QTRY_COMPARE(catcher.boxes().size(), 2);
    QCOMPARE(catcher.boxes().at(1).icon, QMessageBox::Critical);
    QVERIFY2(catcher.boxes().at(1).text.contains(reason), qPrintable(catcher.boxes().at(1).text));
    // Everything stays: the text, its file, the title.
    QCOMPARE(memo()->toPlainText(), QStringLiteral("бар мәтін және жаңасы"));
    QVERIFY(memo()->document()->isModified());
    QCOMPARE(m_window->windowTitle(), caption + QStringLiteral("бар.txt"));
    QCOMPARE(control<QLabel>("SimpleText")->text(), QDir::toNativeSeparators(path(QStringLiteral("бар.txt"))));
}

// Choosing a folder's name in the save dialog must fail with a report, leave the folder in place
// and not become the file that later saves go to.
void TestFileEditorWindow::saveIntoFolderName()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("бума")));
    type(kazakh);
    m_saveAnswer = path(QStringLiteral("бума"));
    ModalCatcher catcher;
    control<QAction>("mnuSaveAs")->trigger();
    QTRY_COMPARE(catcher.boxes().size(), 1);
    QVERIFY(catcher.boxes().at(0).text.contains(QStringLiteral("бұл атпен бума бар")));
    QVERIFY(QFileInfo(m_saveAnswer).isDir());
    // Not saved: still a new, changed text, so Ctrl+S asks for a name again.
    QCOMPARE(m_window->windowTitle(), caption + QStringLiteral("жаңа мәтін"));
    QVERIFY(memo()->document()->isModified());
    m_saveAnswer = path(QStringLiteral("дұрыс.txt"));
    key(Qt::Key_S);
    // One prompt from Save As and one from Ctrl+S. A count of 1 would mean that the refused folder
    // name had been remembered.
    QCOMPARE(m_savePrompts, 2);
    QCOMPARE(contents(QStringLiteral("дұрыс.txt")), kazakh.toUtf8());
}

void TestFileEditorWindow::saveWithoutAccess()
{
    // Root may write whatever the permission bits say, so the save would succeed and prove
    // nothing. The same test function is run again in a child process as an ordinary user, and its
    // result and output are taken over here.
    if (testsupport::runningAsRoot()) {
        const testsupport::ChildRun run = testsupport::rerunAsOrdinaryUser("saveWithoutAccess");
        if (!run.started)
            QSKIP("setpriv is needed to run this as an ordinary user");
        QVERIFY2(run.passed, run.output.constData());
        return;
    }
    // The student's file, opened; then the folder loses its write access.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("жұмыс")));
    write(QStringLiteral("жұмыс/эссе.txt"), "ескі мәтін");
    m_openAnswer = path(QStringLiteral("жұмыс/эссе.txt"));
    control<QAction>("mnuOpen")->trigger();
    QCOMPARE(memo()->toPlainText(), QStringLiteral("ескі мәтін"));
    // The folder loses its write bit while the file keeps its own. Read and execute stay, so
    // contents() can still reach the file and show that the old text survived.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("жұмыс")), QFile::ReadOwner | QFile::ExeOwner));
    type(QStringLiteral(" — жаңа сөйлем"));

    ModalCatcher catcher;
    key(Qt::Key_S);
    QTRY_COMPARE(catcher.boxes().size(), 1);
    const QString message = catcher.boxes().at(0).text;
    QVERIFY2(message.contains(QStringLiteral("жазуға рұқсат жоқ")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Ескі файл өзгерген жоқ")), qPrintable(message));
    QCOMPARE(contents(QStringLiteral("жұмыс/эссе.txt")), QByteArray("ескі мәтін"));
    QCOMPARE(memo()->toPlainText(), QStringLiteral("ескі мәтін — жаңа сөйлем"));
    QVERIFY(memo()->document()->isModified());

    // Closing asks, the save fails again, and the window stays with the text.
    catcher.setAnswer(QMessageBox::Yes);
    m_window->close();
    // One box from the failed Ctrl+S, then two from closing: the question, answered with Yes, and
    // the report of the second failed save.
    QTRY_COMPARE(catcher.boxes().size(), 3);
    QVERIFY(m_window->isVisible());
    // Access is given back so that the temporary folder can be emptied and removed in cleanup().
    QVERIFY(QFile::setPermissions(path(QStringLiteral("жұмыс")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// The typed text ends in a line break, so the memo shows an empty third line that is neither
// numbered nor counted: the message says 2.
void TestFileEditorWindow::numberedCopy()
{
    type(QStringLiteral("Бірінші жол\nЕкінші: әғқңөұүһі\n"));
    m_saveAnswer = path(QStringLiteral("мәтін.txt"));
    key(Qt::Key_S);

    m_saveAnswer = path(QStringLiteral("нөмірлі.txt"));
    ModalCatcher catcher;
    control<QAction>("mnuNumbered")->trigger();
    QTRY_COMPARE(catcher.boxes().size(), 1);
    QCOMPARE(catcher.boxes().at(0).text, QStringLiteral("Жазылған жолдар: 2"));
    QCOMPARE(contents(QStringLiteral("нөмірлі.txt")),
             QStringLiteral("1. Бірінші жол\n2. Екінші: әғқңөұүһі\n").toUtf8());
    // Only a copy: the open file stays the open file.
    QCOMPARE(m_window->windowTitle(), caption + QStringLiteral("мәтін.txt"));
    type(QStringLiteral("үш"));
    key(Qt::Key_S);
    // "үш" is typed after the final break and becomes the third line. It goes to мәтін.txt,
    // although нөмірлі.txt was the last name the dialog returned.
    QCOMPARE(contents(QStringLiteral("мәтін.txt")), QStringLiteral("Бірінші жол\nЕкінші: әғқңөұүһі\nүш").toUtf8());

    // Cancelling the dialog writes nothing.
    m_saveAnswer.clear();
    control<QAction>("mnuNumbered")->trigger();
    // Still the one box from the first copy: a cancelled dialog brings neither a count nor an
    // error.
    QCOMPARE(catcher.boxes().size(), 1);
}

// m_saveAnswer is left as it was, so the numbered copy is aimed at the file that is open. It must
// be refused, or the numbers would end up in the student's own text.
void TestFileEditorWindow::numberedCopyNeverReplacesTheText()
{
    type(QStringLiteral("Оқушының эссесі"));
    m_saveAnswer = path(QStringLiteral("эссе.txt"));
    key(Qt::Key_S);
    ModalCatcher catcher;
    control<QAction>("mnuNumbered")->trigger();
    QTRY_COMPARE(catcher.boxes().size(), 1);
    QCOMPARE(catcher.boxes().at(0).icon, QMessageBox::Critical);
    QCOMPARE(contents(QStringLiteral("эссе.txt")), QStringLiteral("Оқушының эссесі").toUtf8());
}

void TestFileEditorWindow::fontAndColour()
{
    const QFont before = memo()->font();
    // init() left m_fontAnswer without a value, so this first call counts as cancelled and must
    // change nothing. The colour is tested in the same two steps.
    control<QAction>("mnuFont")->trigger(); // cancelled
    QCOMPARE(memo()->font(), before);
    QFont chosen(QStringLiteral("Liberation Serif"));
    chosen.setPixelSize(20);
    chosen.setItalic(true);
    m_fontAnswer = chosen;
    control<QAction>("mnuFont")->trigger();
    QCOMPARE(memo()->font(), chosen);

    const QColor white = memo()->palette().color(QPalette::Base);
    control<QAction>("mnuColor")->trigger(); // cancelled
    QCOMPARE(memo()->palette().color(QPalette::Base), white);
    m_colourAnswer = QColor(166, 202, 240);
    control<QAction>("mnuColor")->trigger();
    QCOMPARE(memo()->palette().color(QPalette::Base), QColor(166, 202, 240));
    // The memo shows it.
    const QImage shot = memo()->viewport()->grab().toImage();
    // The memo is empty here, and a point three pixels in from the lower right corner lies clear
    // of the text cursor, so it shows the plain background. This catches a palette that is set but
    // not painted.
    QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(166, 202, 240));
}

// Five answers for each of the four ways to leave the text, 20 rows in all. hasFile decides
// whether Yes saves straight to the file or through the dialog, and nameGiven whether that dialog
// returns a name or is cancelled.
void TestFileEditorWindow::unsavedText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("hasFile");  // the text came from a file
    QTest::addColumn<bool>("nameGiven"); // the save dialog gets a name
    QTest::addColumn<bool>("goesOn");    // New, Open or closing happens
    QTest::addColumn<bool>("saved");

    for (const char *path : {"mnuNew", "mnuOpen", "mnuExit", "close box"}) {
        const QByteArray name(path);
        QTest::newRow(name + ": Иә on a new text saves through the dialog") << path << QMessageBox::Yes << false << true << true << true;
        QTest::newRow(name + ": Иә on an opened file saves it") << path << QMessageBox::Yes << true << false << true << true;
        // Yes without a name saves nothing, so the action must stop just as it does after Cancel.
        // Going on would lose the text.
        QTest::newRow(name + ": Иә, then the dialog cancelled") << path << QMessageBox::Yes << false << false << false << false;
        QTest::newRow(name + ": Жоқ") << path << QMessageBox::No << true << false << true << false;
        QTest::newRow(name + ": Болдырмау") << path << QMessageBox::Cancel << true << false << false << false;
    }
}

void TestFileEditorWindow::unsavedText()
{
    QFETCH(QString, path);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, hasFile);
    QFETCH(bool, nameGiven);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    // The fetched column is also called path and hides the member function, hence this->.
    const QString target = this->path(QStringLiteral("мәтін.txt"));
    if (hasFile) {
        write(QStringLiteral("мәтін.txt"), "ескі");
        m_openAnswer = target;
        control<QAction>("mnuOpen")->trigger();
        QCOMPARE(m_openPrompts, 1);
        // The Open that prepared the row does not count; the check further down is about the Open
        // under test.
        m_openPrompts = 0;
    }
    if (nameGiven)
        m_saveAnswer = target;
    // Open picks another file once it may.
    write(QStringLiteral("басқа.txt"), "басқа файл");
    m_openAnswer = this->path(QStringLiteral("басқа.txt"));
    type(QStringLiteral("Өзгеріс: әғқ"));
    // With a file this is "ескіӨзгеріс: әғқ", since typing continues directly after the old text.
    // Without one it is just the typed part. It is kept because New or Open may replace it.
    const QString text = memo()->toPlainText();

    ModalCatcher catcher;
    catcher.setAnswer(answer);
    if (path == u"close box")
        m_window->close();
    else
        control<QAction>(path.toLatin1().constData())->trigger();

    // The whole list is compared, so a second question or an error report would fail the row too.
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Мәтін өзгертілді. Сақталсын ба?")});
    // The condition groups as (Yes and no file) ? 1 : 0. A cancelled save dialog also counts as 1,
    // because it was asked.
    QCOMPARE(m_savePrompts, answer == QMessageBox::Yes && !hasFile ? 1 : 0);
    // Three outcomes: the new text if it was saved, the old "ескі" if a file existed but was not
    // saved, and no file, read as empty, if there never was one.
    QCOMPARE(contents(QStringLiteral("мәтін.txt")), saved ? text.toUtf8() : hasFile ? QByteArray("ескі") : QByteArray());

    if (path == u"mnuNew") {
        QCOMPARE(memo()->toPlainText(), goesOn ? QString() : text);
    } else if (path == u"mnuOpen") {
        // The question comes before the file dialog: when the student stops there, no name is
        // asked for.
        QCOMPARE(m_openPrompts, goesOn ? 1 : 0);
        QCOMPARE(memo()->toPlainText(), goesOn ? QStringLiteral("басқа файл") : text);
    } else {
        // Both mnuExit and the close box end here: the window is gone if the action went on and
        // still visible if not.
        QCOMPARE(m_window->isVisible(), !goesOn);
    }
    if (!goesOn)
        QVERIFY(memo()->document()->isModified());
}

QTEST_MAIN(TestFileEditorWindow)
#include "tst_fileeditor_window.moc"
