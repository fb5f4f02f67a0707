// The pieces every program relies on: the message-box title rule, the default
// error report (also for an exception thrown by a click handler), shapes,
// modal showing, Qt's own texts in the program's language and the keyboard
// way to the raised buttons and links.
#include "tests/support/ModalCatcher.h"
#include "common/Application.h"
#include "common/ClickableLabel.h"
#include "common/Messages.h"
#include "common/Shape.h"
#include "common/SpeedButton.h"
#include "common/Window.h"

#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>
#include <stdexcept>

// Each slot calls one piece of the common library and compares what comes back, what a window
// shows or what a caught message box said. A slot whose name ends in _data fills a table, and the
// slot it is named after runs once for each row, reading the columns with QFETCH. All slots run in
// one process, in the order declared, under the Application made in main. The program title and
// Qt's translation belong to that whole process, so a slot that changes one sets it again at its
// end for the slots that follow. Message boxes are picked up by a ModalCatcher, which has to exist
// before the box opens.
class TestCommon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleFromProgramPath_data();
    void titleFromProgramPath();
    void errorReportText_data();
    void errorReportText();
    void exceptionInClickIsReportedAndLoopGoesOn();
    void guardedCreationReportsAndContinues();
    void messageBesideTheWindow_data();
    void messageBesideTheWindow();
    void roundRectRegion();
    void ellipseRegion();
    void showModalReturnsWhenHidden();
    void centredOnFirstShowOnly();
    void colourValue();
    void formFontsAreTheFamiliesShown_data();
    void formFontsAreTheFamiliesShown();
    void qtTextsInTheProgramsLanguage_data();
    void qtTextsInTheProgramsLanguage();
    void keyboardPressesSpeedButtonsAndLinks_data();
    void keyboardPressesSpeedButtonsAndLinks();
};

// The rows together fix the rule: take the last part of the path, cut it at its first dot, keep
// the first character as it is and put the rest in lower case.
void TestCommon::titleFromProgramPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("quiz runner") << "/opt/ondaskor/Test.exe" << "Test";
    QTest::newRow("upper case after the first") << "/x/SUBROUTINES.EXE" << "Subroutines";
    // Only the part before the first dot survives. Dropping just the extension would give "8.1"
    // here.
    QTest::newRow("cut at the first dot") << "/x/content/2/8.1.exe" << "8";
    // The first letter is not raised to upper case: "curves" stays "curves".
    QTest::newRow("no extension") << "/usr/bin/curves" << "curves";
    // The folders have to go before the cut at the dot. In the other order this path would be cut
    // inside "/a.b".
    QTest::newRow("folder with dots") << "/a.b/c.d/Longword" << "Longword";
    QTest::newRow("Cyrillic") << "/x/ҚАЗАҚ.exe" << "Қазақ";
}

void TestCommon::titleFromProgramPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(common::titleFromProgramPath(path), title);
}

// A stop is added when the last character has a higher code than the stop itself, which is 46.
// Letters and digits lie above it and get one; the apostrophe (39) and the exclamation mark (33)
// lie below it and do not.
void TestCommon::errorReportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a stop") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("letter after a quote") << "'x' is not a valid integer value" << "'x' is not a valid integer value.";
    QTest::newRow("quote sorts before the stop") << "Cannot open 'x'" << "Cannot open 'x'";
    QTest::newRow("stop stays single") << "Done." << "Done.";
    QTest::newRow("exclamation sorts before the stop") << "Stop!" << "Stop!";
    QTest::newRow("digit sorts after the stop") << "Error 42" << "Error 42.";
    // The slash is 47, directly after the stop, so this row marks the exact boundary.
    QTest::newRow("slash sorts after the stop") << "a/" << "a/.";
    QTest::newRow("Cyrillic letter") << "Қате" << "Қате.";
    // With no last character to look at, the text stays empty and does not become a lone stop.
    QTest::newRow("empty") << "" << "";
}

void TestCommon::errorReportText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(common::errorReportText(message), shown);
}

namespace {
// A window's click handler that fails on its first run.
class FailingForm : public QObject
{
public:
    // The count goes up before the check, so the first call throws with clicks at 1 and the second
    // one, with clicks at 2, runs through.
    void Button1Click()
    {
        if (++clicks == 1)
            throw common::Error(QStringLiteral("'abc' is not a valid floating point value"));
        reachedEnd = true;
    }
    int clicks = 0;
    // Becomes true only in a run that was not cut short by the throw, which is how the test tells
    // the two clicks apart.
    bool reachedEnd = false;
};
} // namespace

void TestCommon::exceptionInClickIsReportedAndLoopGoesOn()
{
    // A title unlike the executable's name shows that the box takes its title from here.
    common::setProgramTitle(QStringLiteral("Сынақ"));
    QPushButton button;
    FailingForm form;
    // Connected as every window connects a handler that can throw: the
    // exception stays inside the guard and never crosses Qt's dispatch.
    connect(&button, &QPushButton::clicked, &form, common::handler(&form, &FailingForm::Button1Click));
    button.show();
    ModalCatcher catcher;
    QTest::mouseClick(&button, Qt::LeftButton);
    // Keeps the event loop turning until the box has been recorded, and fails if that takes too
    // long.
    QTRY_COMPARE(catcher.boxes().size(), 1);
    // The thrown text ends in a letter, so the report carries the added stop from the
    // errorReportText rule.
    QCOMPARE(catcher.boxes().at(0).text, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(catcher.boxes().at(0).title, QStringLiteral("Сынақ"));
    QCOMPARE(catcher.boxes().at(0).icon, QMessageBox::Critical);
    QVERIFY(!form.reachedEnd);
    // The event loop went on: the next click runs the handler to its end.
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(form.reachedEnd);
    // guardedCreationReportsAndContinues expects the title that comes from the file name, so none
    // may be left set here.
    common::setProgramTitle(QString());
}

void TestCommon::guardedCreationReportsAndContinues()
{
    ModalCatcher catcher;
    bool after = false;
    // The zero timer runs the guarded call from inside the event loop. The lambda holds the local
    // variables by reference, so the function has to stay in its wait below until it has run.
    QTimer::singleShot(0, this, [&] {
        // A plain standard exception, not a common::Error: the guard has to report this kind as
        // well.
        common::guarded([] { throw std::runtime_error("Floating point overflow"); });
        // Reached only if guarded returned normally instead of letting the exception through.
        after = true;
    });
    QTRY_VERIFY(after);
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Floating point overflow.")});
    // No title set: the program's file name, as the title rule gives it.
    QCOMPARE(catcher.boxes().at(0).title, QStringLiteral("tst_common"));
}

void TestCommon::messageBesideTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    // Each size is tried centred on the screen. A low window leaves room above and below, while
    // one 740 high may leave it only at the sides.
    QTest::newRow("small window") << QSize(300, 150);
    QTest::newRow("window as tall as the screen leaves the sides") << QSize(300, 740);
}

void TestCommon::messageBesideTheWindow()
{
    QFETCH(QSize, size);
    // A message about the window's input keeps off the window, wherever it
    // fits on the screen.
    QWidget window;
    window.resize(size);
    // Subtracting the window's own centre turns the screen's centre into a top left corner. For
    // 300 by 150 the centre is (149, 74), so the window starts that far left of and above the
    // middle.
    window.move(QGuiApplication::primaryScreen()->availableGeometry().center() - window.rect().center());
    window.show();
    // The comparison below uses the window's place with its frame, which is settled only once the
    // window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalCatcher catcher;
    // The checks follow without waiting, so they depend on showMessage returning only after the
    // box has been caught and closed.
    common::showMessage(QStringLiteral("Бірінші санды жазыңыз."), &window);
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("Бірінші санды жазыңыз.")});
    const QRect box = catcher.boxes().at(0).geometry;
    // The frame counts too: the box may not cover the title bar or borders either.
    QVERIFY(!box.intersects(window.frameGeometry()));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(box));
}

void TestCommon::roundRectRegion()
{
    // The main window's shape: a body and a tab at the top.
    const QRegion shape = common::roundRectRegion(0, 25, 800, 550, 50, 50)
                              .united(common::roundRectRegion(50, 0, 750, 80, 50, 50));
    // Row 2 lies above the body, which starts at 25, so only the tab can contain this point.
    QVERIFY(shape.contains(QPoint(400, 2)));    // the title tab
    // Left of the tab, which starts at column 50, and above the body, so neither part covers it.
    QVERIFY(!shape.contains(QPoint(10, 10)));   // the title bar's left end is cut off
    QVERIFY(!shape.contains(QPoint(1, 26)));    // a rounded corner
    QVERIFY(shape.contains(QPoint(400, 300)));
    QVERIFY(!shape.contains(QPoint(400, 550))); // bottom edge excluded
    QVERIFY(shape.contains(QPoint(400, 548)));
}

void TestCommon::ellipseRegion()
{
    // The numbers are the edges of the surrounding box, which puts the centre at about (405, 240).
    const QRegion shape = common::ellipseRegion(20, 29, 790, 450);
    QVERIFY(shape.contains(QPoint(405, 240)));
    QVERIFY(shape.contains(QPoint(405, 31)));
    QVERIFY(!shape.contains(QPoint(405, 20)));
    // Inside the surrounding box but outside the curve. A plain rectangle would pass the other
    // checks and fail this one.
    QVERIFY(!shape.contains(QPoint(25, 35)));
}

void TestCommon::showModalReturnsWhenHidden()
{
    QWidget window;
    bool shownModal = false;
    // It also serves as a flag: it stays at Forever until the timer below has closed the window.
    QDeadlineTimer deadline(QDeadlineTimer::Forever);
    // Queued before showModal because that call blocks; it fires in the event loop that showModal
    // runs.
    QTimer::singleShot(0, this, [&] {
        shownModal = window.isVisible() && QApplication::activeModalWidget() == &window;
        window.close();
        deadline.setRemainingTime(5000);
    });
    // A showModal that kept waiting after the window was gone would hang the
    // test: end it with a clear message instead.
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, this, [&] {
        // While the deadline is still Forever the watchdog does nothing, so a slow start is not
        // mistaken for a hang. A failed check here could not leave the blocked showModal call, so
        // the whole process is ended.
        if (!deadline.isForever() && deadline.hasExpired())
            qFatal("showModal did not return within 5 s of its window closing");
    });
    watchdog.start(50);
    common::showModal(&window);
    QVERIFY(shownModal);
    QVERIFY(!deadline.isForever()); // it returned after the close, not before
    QVERIFY(!window.isVisible());
}

void TestCommon::centredOnFirstShowOnly()
{
    QWidget window;
    common::setupWindow(&window, common::Border::Dialog, QSize(200, 100));
    common::centreOnFirstShow(&window);
    window.show();
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    // The frame is what gets centred, not the contents. One pixel of difference is allowed because
    // the middle of an even length falls between two pixels.
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
    window.hide();
    // A place chosen after the first show has to survive the next one; centring again would undo
    // it.
    window.move(5, 7);
    window.show();
    QCOMPARE(window.pos(), QPoint(5, 7));
    QCOMPARE(window.size(), QSize(200, 100));
    // Equal limits mean that a window set up with the Dialog border cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void TestCommon::colourValue()
{
    // 0x00A6CAF0: blue 166 in the high byte, red 240 in the low one.
    QCOMPARE(QColor(common::rgbFromColourValue(10930928)), QColor(240, 202, 166));
    QCOMPARE(QColor(common::rgbFromColourValue(16776176)), QColor(240, 251, 255));
    // A small value lands in the low byte, so 4 is a very dark red and not a blue.
    QCOMPARE(QColor(common::rgbFromColourValue(4)), QColor(4, 0, 0));
}

void TestCommon::formFontsAreTheFamiliesShown_data()
{
    QTest::addColumn<QString>("family");
    for (const char *family : {"Arial", "Times New Roman", "Tahoma", "Courier New", "MS Sans Serif", "DejaVu Sans"})
        QTest::newRow(family) << QString::fromLatin1(family);
}

void TestCommon::formFontsAreTheFamiliesShown()
{
    // A form's family comes back as an installed family, the very one Qt
    // would show for the name through its substitutes.
    QFETCH(QString, family);
    // The cast gives both entries of the braced list the same type, which the loop needs.
    for (const int styles : {int(common::Plain), common::Bold | common::Italic}) {
        const QFont font = common::pixelFont(family, 16, styles);
        // font.family() is the name stored in the font, so this fails if the form's own name is
        // passed on where it is not installed.
        QVERIFY2(QFontDatabase::families().contains(font.family()), qPrintable(font.family()));
        // The yardstick: the plain name with the same size and style, left to Qt to resolve.
        // QFontInfo then tells which font each of the two really ends up with.
        QFont named(family);
        named.setPixelSize(16);
        named.setBold(styles & common::Bold);
        named.setItalic(styles & common::Italic);
        QCOMPARE(QFontInfo(font).family(), QFontInfo(named).family());
        QCOMPARE(QFontInfo(font).bold(), QFontInfo(named).bold());
        QCOMPARE(QFontInfo(font).pixelSize(), 16);
    }
}

void TestCommon::qtTextsInTheProgramsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("cancel");
    // The undo text has to come first in each list, since the last check compares it with the
    // first entry of the memo's menu. The others may be in any order.
    QTest::addColumn<QStringList>("menu");
    QTest::newRow("Kazakh") << int(common::Application::Language::Kazakh) << "Қайдан іздеу:" << "Файл &аты:"
                            << "Болдырмау"
                            << QStringList{"&Кері қайтару", "Қа&йта орындау", "&Қиып алу", "&Көшіру", "Қ&ою",
                                           "Өшіру", "Барлығын ерекшелеу"};
    QTest::newRow("Russian") << int(common::Application::Language::Russian) << "Перейти к:" << "&Имя файла:"
                             << "Отмена"
                             << QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать",
                                            "&Копировать", "В&ставить", "Удалить", "Выделить всё"};
}

void TestCommon::qtTextsInTheProgramsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, lookIn);
    QFETCH(QString, fileName);
    QFETCH(QString, cancel);
    QFETCH(QStringList, menu);
    // Has to come before the widgets are made, because they fetch their texts while being built.
    QVERIFY(common::installQtTranslation(common::Application::Language(language)));
    // The dialog a student meets when saving in the editors: Qt's own.
    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    // A native dialog would have no Qt child widgets, and the searches by object name below would
    // find nothing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    const auto *lookInLabel = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    const auto *fileNameLabel = dialog.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    QVERIFY(lookInLabel && fileNameLabel);
    QCOMPARE(lookInLabel->text(), lookIn);
    QCOMPARE(fileNameLabel->text(), fileName);
    const auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
    // A text field's context menu.
    QLineEdit field;
    // The caller owns the menu that is returned, hence the unique_ptr.
    std::unique_ptr<QMenu> fieldMenu(field.createStandardContextMenu());
    QStringList shown;
    // An action's text may carry its shortcut after a tab, as in "&Undo\tCtrl+Z"; only the part
    // before the tab is compared. The ampersands stay in, so the access keys are checked too.
    for (const QAction *action : fieldMenu->actions())
        if (!action->isSeparator())
            shown << action->text().section(u'\t', 0, 0);
    for (const QString &text : menu)
        QVERIFY2(shown.contains(text), qPrintable(shown.join(u'|')));
    QPlainTextEdit memo;
    std::unique_ptr<QMenu> memoMenu(memo.createStandardContextMenu());
    QVERIFY(!memoMenu->actions().isEmpty());
    QCOMPARE(memoMenu->actions().first()->text().section(u'\t', 0, 0), menu.first());
    // The translation holds for the whole program, so the Russian row must not leave its own
    // behind for later slots.
    QVERIFY(common::installQtTranslation(common::Application::Language::Kazakh));
}

// The main Enter key and the one on the keypad have different key codes in Qt, so a button that
// handles only one of them fails a row.
void TestCommon::keyboardPressesSpeedButtonsAndLinks_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("link");
    QTest::newRow("speed button, Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("speed button, keypad Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("speed button, Space") << int(Qt::Key_Space) << false;
    QTest::newRow("link, Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("link, Space") << int(Qt::Key_Space) << true;
}

void TestCommon::keyboardPressesSpeedButtonsAndLinks()
{
    QFETCH(int, key);
    QFETCH(bool, link);
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *button = new common::SpeedButton(&window);
    button->setText(QStringLiteral("Ашу"));
    auto *label = new common::ClickableLabel(QStringLiteral("Авторы "), &window);
    button->move(0, 30);
    label->move(0, 60);
    QWidget::setTabOrder(before, button);
    QWidget::setTabOrder(button, label);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Gives the focus a known owner, so that the clicks below have something to take it from.
    before->setFocus();
    // A click keeps the focus where it was, as a speed button's does.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), before);
    // Tab reaches both, in order.
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QWidget *target = button;
    if (link) {
        QTest::keyClick(button, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), label);
        target = label;
    }
    // Connected only now, so the two mouse clicks above are not counted. Both widgets raise the
    // same counter, and the key has to bring it to 1.
    int pressed = 0;
    connect(button, &common::SpeedButton::clicked, &window, [&] { ++pressed; });
    connect(label, &common::ClickableLabel::clicked, &window, [&] { ++pressed; });
    // A real keypad Enter arrives with the keypad modifier, so the simulated one carries it too.
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_COMPARE(pressed, 1);
}

int main(int argc, char **argv)
{
    // The application has to exist before any widget or font is used, so it comes before the test
    // object. The value returned is the number of failed checks, zero for success.
    common::Application app(argc, argv);
    TestCommon test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_common.moc"
