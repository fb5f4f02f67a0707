// The menus topic's editor driven as a student drives it: the menus, the
// tool bar's buttons and their hints, the status bar's line count, the
// memo's context menu, and the question before changed text is thrown away,
// answered every way on every path that throws it away.
#include "tests/support/ModalCatcher.h"
#include "tests/support/FieldTyping.h"
#include "tests/support/WindowTesting.h"
#include "examples/editor/EditorWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace editor;

// Each test function and each data row works on a window and a temporary folder of its own. The
// save prompt is replaced by a function that returns m_saveAnswer and counts its calls, so no file
// dialog opens and a test decides beforehand what the student would have chosen.
class TestEditorWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void menusAndToolBar();
    void lineCount();
    void bold_data();
    void bold();
    void wordWrap();
    void contextMenu();
    void about();
    void unsavedText_data();
    void unsavedText();
    void nothingToLose();

private:
    template<typename T>
    T *control(const char *name) const
    {
        // Finds a control by type and object name. The window keeps ownership, so the pointer must
        // not be used after cleanup().
        return testsupport::control<T>(m_window.get(), name);
    }
    // A '\n' in the text has to arrive as a line break in the memo; lineCount() and unsavedText()
    // rely on it.
    void type(const QString &text);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<EditorWindow> m_window;
    QString m_saveAnswer; // what the save prompt returns
    // Set back to 0 in init(), so it counts the prompts of one data row.
    int m_savePrompts = 0;
};

void TestEditorWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_savePrompts = 0;
    m_saveAnswer.clear();
    m_window = std::make_unique<EditorWindow>();
    common::EditorDialogs dialogs;
    // The answer is read when the prompt is called, not when it is installed, so a test may set
    // m_saveAnswer after init() has run.
    dialogs.saveFileName = [this](QWidget *) {
        ++m_savePrompts;
        return m_saveAnswer;
    };
    m_window->setDialogs(dialogs);
    m_window->show();
    m_window->activateWindow();
    // Being exposed is not enough here: keyboard focus and shortcuts such as Ctrl+B need the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestEditorWindow::cleanup()
{
    // Nothing may ask any more when the window goes.
    control<QPlainTextEdit>("Memo1")->document()->setModified(false);
    // The window goes before the folder that it may have saved into.
    m_window.reset();
    m_dir.reset();
}

void TestEditorWindow::type(const QString &text)
{
    testsupport::typeLines(control<QPlainTextEdit>("Memo1"), text);
}

void TestEditorWindow::menusAndToolBar()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Мәтін өңдегіш"));
    QStringList menus;
    for (QAction *menu : control<QMenuBar>("MainMenu1")->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{"&Файл", "&Пішім", "&Анықтама"}));

    // An entry with {} as its shortcut holds an empty key sequence, so the loop also checks that
    // those actions have no shortcut.
    struct Item {
        const char *name;
        const char *caption;
        QKeySequence shortcut;
    };
    for (const Item &item : {Item{"mnuNew", "&Жаңа", QKeySequence(QStringLiteral("Ctrl+N"))},
                             Item{"mnuExit", "&Шығу", {}},
                             Item{"mnuWrap", "Сөзді &тасымалдау", {}},
                             Item{"mnuBold", "&Қалың қаріп", QKeySequence(QStringLiteral("Ctrl+B"))},
                             Item{"mnuAbout", "Бағдарлама &туралы", {}},
                             Item{"pmSelectAll", "Барлығын ерекшелеу", {}},
                             Item{"pmCopy", "Көшіру", {}},
                             Item{"pmPaste", "Қою", {}}}) {
        auto *action = control<QAction>(item.name);
        QCOMPARE(action->text(), QString::fromUtf8(item.caption));
        QCOMPARE(action->shortcut(), item.shortcut);
    }
    QVERIFY(control<QAction>("N1")->isSeparator());
    QVERIFY(control<QAction>("mnuWrap")->isChecked());
    QVERIFY(!control<QAction>("mnuBold")->isChecked());
    QVERIFY(!control<QAction>("mnuNew")->icon().isNull());

    // Three buttons with pictures and hints, a separator before the third.
    QStringList toolBar;
    // Flattens the tool bar into one list, with "|" for a separator and "name hint" for a button.
    // The single comparison after the loop then covers order, object names, hints and the
    // separator's place.
    for (QAction *action : control<QToolBar>("ToolBar1")->actions()) {
        if (action->isSeparator()) {
            toolBar << QStringLiteral("|");
            continue;
        }
        auto *button = qobject_cast<QToolButton *>(control<QToolBar>("ToolBar1")->widgetForAction(action));
        QVERIFY(button);
        QVERIFY(!button->icon().isNull());
        // The buttons are checked for pictures, so the hint also has to serve as the name that a
        // screen reader speaks.
        QCOMPARE(button->accessibleName(), button->toolTip());
        toolBar << button->objectName() + u' ' + button->toolTip();
    }
    QCOMPARE(toolBar, (QStringList{"ToolButton1 Жаңа мәтін", "ToolButton2 Қалың қаріп", "|", "ToolButton4 Шығу"}));
    // It shows whether bold is on, together with the menu item; bold() checks that the two agree.
    QVERIFY(control<QToolButton>("ToolButton2")->isCheckable());

    // An empty memo counts as 0 lines, although a text document has one block even when it is
    // empty.
    QCOMPARE(control<QLabel>("Panels[0]")->text(), QStringLiteral("Жолдар: 0"));
    QCOMPARE(control<QLabel>("Panels[0]")->width(), 120);
    QCOMPARE(control<QLabel>("Panels[1]")->text(), QStringLiteral("Оң батырма — жанама мәзір"));
    QVERIFY(control<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
    // The student can type at once, without clicking into the memo first.
    QVERIFY(control<QPlainTextEdit>("Memo1")->hasFocus());
}

void TestEditorWindow::lineCount()
{
    auto *lines = control<QLabel>("Panels[0]");
    type(QStringLiteral("Бірінші жол"));
    QCOMPARE(lines->text(), QStringLiteral("Жолдар: 1"));
    // The text now ends with a line break. The empty line after it is not counted yet, so two
    // breaks give 2 lines and not 3.
    type(QStringLiteral("\nЕкінші: әғқңөұүһі\n"));
    QCOMPARE(lines->text(), QStringLiteral("Жолдар: 2"));
    // A further break ends that empty line, which now counts as the third.
    type(QStringLiteral("\n"));
    QCOMPARE(lines->text(), QStringLiteral("Жолдар: 3"));
    // A line that wraps is still one line.
    type(QString(400, u'ә'));
    // The letters stand after the last break and make line four, however many rows they fill on
    // the screen.
    QCOMPARE(lines->text(), QStringLiteral("Жолдар: 4"));
}

void TestEditorWindow::bold_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+B") << "key";
    QTest::newRow("the menu item") << "menu";
    QTest::newRow("the tool bar's button") << "button";
    QTest::newRow("a screen reader's toggle of the button") << "toggle";
}

void TestEditorWindow::bold()
{
    QFETCH(QString, how);
    auto *memo = control<QPlainTextEdit>("Memo1");
    auto *item = control<QAction>("mnuBold");
    auto *button = control<QToolButton>("ToolButton2");
    // Performs the row's way of switching once. The last branch goes through the accessibility
    // interface, as a screen reader does, and not through mouse or keyboard events.
    const auto use = [&] {
        if (how == u"key")
            QTest::keyClick(memo, Qt::Key_B, Qt::ControlModifier);
        else if (how == u"menu")
            item->trigger();
        else if (how == u"button")
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                QAccessibleActionInterface::toggleAction());
    };
    // On, off and on again: each way must work in both directions, and after each use the font,
    // the menu item and the button must agree.
    for (bool expected : {true, false, true}) {
        use();
        QCOMPARE(memo->font().bold(), expected);
        QCOMPARE(item->isChecked(), expected);
        QCOMPARE(button->isChecked(), expected);
    }
    // Back through another way: the marks still agree.
    QTest::mouseClick(button, Qt::LeftButton);
    // The loop left bold on, so that single click must have turned it off.
    QVERIFY(!memo->font().bold());
    QVERIFY(!item->isChecked());
}

void TestEditorWindow::wordWrap()
{
    auto *memo = control<QPlainTextEdit>("Memo1");
    auto *item = control<QAction>("mnuWrap");
    // One word of 300 letters is far wider than the memo, so there is something to scroll once
    // wrapping is off.
    type(QString(300, u'қ'));
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    item->trigger();
    QVERIFY(!item->isChecked());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The scroll range may be worked out only after events have been processed, so the check is
    // repeated until it holds.
    QTRY_VERIFY(memo->horizontalScrollBar()->maximum() > 0);

    item->trigger();
    QVERIFY(item->isChecked());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestEditorWindow::contextMenu()
{
    auto *memo = control<QPlainTextEdit>("Memo1");
    auto *popup = control<QMenu>("PopupMenu1");
    type(QStringLiteral("Көшірілетін мәтін"));

    // What the platform sends for a right click or the menu key.
    const QPoint at(20, 10);
    // The event carries the position twice, within the viewport and on the screen. It goes to the
    // viewport because that is the widget which receives such events in a scroll area.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, memo->viewport()->mapToGlobal(at));
    QApplication::sendEvent(memo->viewport(), &request);
    QTRY_VERIFY(popup->isVisible());
    // Compares the action objects themselves, so the menu must hold these three and no others, in
    // this order.
    QCOMPARE(popup->actions(), (QList<QAction *>{control<QAction>("pmSelectAll"), control<QAction>("pmCopy"),
                                                 control<QAction>("pmPaste")}));
    // An open popup takes mouse and keyboard input, so it is closed before the actions are tried
    // one by one.
    popup->hide();

    control<QAction>("pmSelectAll")->trigger();
    // selectedText() gives line breaks as a special separator character; the typed text has a
    // single line, so it compares directly.
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("Көшірілетін мәтін"));
    control<QAction>("pmCopy")->trigger();
    QTextCursor end = memo->textCursor();
    // Moving to the end drops the selection. Otherwise the paste would replace the selected text
    // and leave one copy instead of the two expected below.
    end.movePosition(QTextCursor::End);
    memo->setTextCursor(end);
    control<QAction>("pmPaste")->trigger();
    QCOMPARE(memo->toPlainText(), QStringLiteral("Көшірілетін мәтінКөшірілетін мәтін"));
}

void TestEditorWindow::about()
{
    // Must exist before the action is triggered, because the message box is modal.
    ModalCatcher catcher;
    control<QAction>("mnuAbout")->trigger();
    QTRY_COMPARE(catcher.boxes().size(), 1);
    QCOMPARE(catcher.boxes().at(0).text, QStringLiteral("Мәтін өңдегіш\n1.9-тақырыптың практикалық жұмысы"));
}

void TestEditorWindow::unsavedText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("saveAs"); // what the save prompt returns, relative to the folder
    QTest::addColumn<bool>("textGoes");  // cleared, or the window closed
    QTest::addColumn<bool>("saved");

    // The first three are object names that unsavedText() acts on; "close box" is no control and
    // stands for closing the window. Four paths with five rows each make 20 cases.
    for (const char *path : {"mnuNew", "ToolButton1", "mnuExit", "close box"}) {
        const QByteArray name(path);
        QTest::newRow(name + ": Иә saves, then goes on") << path << QMessageBox::Yes << "сақталған.txt" << true << true;
        QTest::newRow(name + ": Жоқ goes on without saving") << path << QMessageBox::No << "" << true << false;
        QTest::newRow(name + ": Болдырмау keeps everything") << path << QMessageBox::Cancel << "" << false << false;
        // An empty saveAs plays a prompt that was cancelled. The rows for Жоқ and Болдырмау leave
        // it empty too, but there the prompt must not appear at all.
        QTest::newRow(name + ": Иә, then no name: kept") << path << QMessageBox::Yes << "" << false << false;
        // unsavedText() creates a folder of this name first, so the save cannot succeed and the
        // text must stay.
        QTest::newRow(name + ": Иә into a folder's name: kept") << path << QMessageBox::Yes << "бума" << false << false;
    }
}

void TestEditorWindow::unsavedText()
{
    QFETCH(QString, path);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, textGoes);
    QFETCH(bool, saved);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("бума")));
    // An empty name has to stay empty: filePath() would turn it into the path of the folder
    // itself, and the prompt would no longer look cancelled.
    if (!saveAs.isEmpty())
        m_saveAnswer = m_dir->filePath(saveAs);
    const QString text = QStringLiteral("Оқушының мәтіні: әғқңөұүһі\nекінші жол");
    type(text);
    auto *memo = control<QPlainTextEdit>("Memo1");

    ModalCatcher catcher;
    // Set before the action, since the question is answered while the action is still running.
    catcher.setAnswer(answer);
    if (path == u"ToolButton1")
        QTest::mouseClick(control<QToolButton>("ToolButton1"), Qt::LeftButton);
    else if (path == u"close box")
        m_window->close();
    else
        control<QAction>(path.toLatin1().constData())->trigger();

    // Stops the test when no question came, before at(0) reads from an empty list.
    QVERIFY(!catcher.boxes().isEmpty());
    QCOMPARE(catcher.boxes().at(0).text, QStringLiteral("Мәтін өзгертілді. Сақталсын ба?"));
    QCOMPARE(catcher.boxes().at(0).icon, QMessageBox::Question);
    QCOMPARE(catcher.boxes().at(0).buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The prompt comes once after Иә and not at all after the other answers.
    QCOMPARE(m_savePrompts, answer == QMessageBox::Yes ? 1 : 0);
    // A save that failed says why.
    const bool failed = saveAs == u"бума";
    QCOMPARE(catcher.boxes().size(), failed ? 2 : 1);
    if (failed)
        QVERIFY(catcher.boxes().at(1).text.contains(QStringLiteral("бұл атпен бума бар")));

    const bool closing = path == u"mnuExit" || path == u"close box";
    // Closing only hides the window; the object still belongs to m_window, so it can be examined
    // here and in cleanup().
    if (closing)
        QCOMPARE(m_window->isVisible(), !textGoes);
    else
        QCOMPARE(memo->toPlainText().isEmpty(), textGoes);
    if (!textGoes) {
        QCOMPARE(memo->toPlainText(), text);
        // Text that was kept must still count as changed, also after a failed save; otherwise the
        // next close would drop it without asking.
        QVERIFY(memo->document()->isModified());
    }
    // The name is fixed, so rows that must not save check that this file is absent.
    QFile file(m_dir->filePath(QStringLiteral("сақталған.txt")));
    QCOMPARE(file.exists(), saved);
    if (saved) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read without text translation, so the bytes must be plain UTF-8 with '\n'
        // between the lines and nothing before them.
        QCOMPARE(file.readAll(), text.toUtf8());
    }
}

void TestEditorWindow::nothingToLose()
{
    // Nothing typed, or everything typed deleted again: no question.
    ModalCatcher catcher;
    // The first of three chances to ask: New on an untouched memo, New after a letter was typed
    // and deleted, and closing the window. The last check covers all three.
    control<QAction>("mnuNew")->trigger();
    type(QStringLiteral("ә"));
    // The memo is empty again, though its document has been edited, so there is no text to lose.
    QTest::keyClick(control<QPlainTextEdit>("Memo1"), Qt::Key_Backspace);
    control<QAction>("mnuNew")->trigger();
    m_window->close();
    QVERIFY(!m_window->isVisible());
    QVERIFY(catcher.boxes().isEmpty());
}

QTEST_MAIN(TestEditorWindow)
#include "tst_editor_window.moc"
