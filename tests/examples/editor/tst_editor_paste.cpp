// Pasting into both text editors on a real X clipboard, every way a student
// pastes: the context menu's "Қою", Ctrl+V, Shift+Insert and a middle click.
// An offer with no text (nothing in it, only a picture, or an owner program
// that has ended) changes nothing and ends nothing; text that another
// program still holds is pasted. The test runs on an X server of its own
// (Xvfb), so that the clipboard is the one other programs share; it starts
// itself again as that other program (--own-clipboard).
#include "tests/support/WindowTesting.h"
#include "examples/editor/EditorWindow.h"
#include "examples/fileeditor/FileEditorWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {
const QString typed = QStringLiteral("Оқушы жазды: әғқң");
const QString offered = QStringLiteral("Басқа бағдарламадан: өұүһі");

// The other program: owns the clipboard and the selection with the text,
// says so, and ends when its standard input closes.
int ownClipboard()
{
    QGuiApplication::clipboard()->setText(offered, QClipboard::Clipboard);
    QGuiApplication::clipboard()->setText(offered, QClipboard::Selection);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, qApp, [] { QCoreApplication::quit(); });
    return QGuiApplication::exec();
}

// A private X server on a display it picks itself; empty when it could not start.
QString startDisplay(QProcess &server)
{
    server.setProgram(QStringLiteral("Xvfb"));
    server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start();
    if (!server.waitForStarted(10000))
        return {};
    while (!server.canReadLine()) {
        if (!server.waitForReadyRead(10000))
            return {};
    }
    return u':' + QString::fromLatin1(server.readLine().trimmed());
}
} // namespace

class TestEditorPaste : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void paste_data();
    void paste();

private:
    void startOwner();
    void endOwner();

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QProcess> m_owner;
};

void TestEditorPaste::init()
{
    m_owner.reset();
}

void TestEditorPaste::cleanup()
{
    if (m_window) {
        // Nothing may ask any more when the window goes.
        testsupport::control<QPlainTextEdit>(m_window.get(), "Memo1")->document()->setModified(false);
        m_window.reset();
    }
    if (m_owner)
        endOwner();
}

void TestEditorPaste::startOwner()
{
    m_owner = std::make_unique<QProcess>();
    m_owner->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_owner->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--own-clipboard")});
    QVERIFY(m_owner->waitForStarted());
    QVERIFY(m_owner->waitForReadyRead(20000));
    QCOMPARE(m_owner->readLine().trimmed(), QByteArray("ready"));
}

void TestEditorPaste::endOwner()
{
    m_owner->closeWriteChannel();
    QVERIFY(m_owner->waitForFinished(20000));
    m_owner.reset();
}

void TestEditorPaste::paste_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("pasted");

    for (const char *program : {"editor", "fileeditor"}) {
        QStringList ways{"Ctrl+V", "Shift+Insert", "middle click"};
        if (QByteArray(program) == "editor")
            ways.prepend("context menu");
        for (const QString &how : std::as_const(ways)) {
            const QByteArray row = QByteArray(program) + ", " + how.toLatin1() + ": ";
            QTest::newRow(row + "an offer with nothing in it") << program << "empty" << how << false;
            QTest::newRow(row + "only a picture") << program << "picture" << how << false;
            QTest::newRow(row + "the clipboard emptied") << program << "cleared" << how << false;
            QTest::newRow(row + "its owner has ended") << program << "gone" << how << false;
            QTest::newRow(row + "text another program holds") << program << "held" << how << true;
        }
    }
}

void TestEditorPaste::paste()
{
    QFETCH(QString, program);
    QFETCH(QString, offer);
    QFETCH(QString, how);
    QFETCH(bool, pasted);

    if (program == u"editor")
        m_window = std::make_unique<editor::EditorWindow>();
    else
        m_window = std::make_unique<fileeditor::FileEditorWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *memo = testsupport::control<QPlainTextEdit>(m_window.get(), "Memo1");
    memo->setFocus();
    testsupport::typeText(memo, typed);

    // The middle click pastes the selection, the other ways the clipboard.
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QClipboard::Mode mode = how == u"middle click" ? QClipboard::Selection : QClipboard::Clipboard;
    if (offer == u"empty") {
        clipboard->setMimeData(new QMimeData, mode);
    } else if (offer == u"picture") {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        clipboard->setImage(picture, mode);
    } else if (offer == u"cleared") {
        clipboard->setText(QStringLiteral("бұрынғы"), mode);
        clipboard->clear(mode);
    } else {
        startOwner();
        if (offer == u"gone")
            endOwner();
        // What this program made of the earlier offers is forgotten.
        QTRY_COMPARE(clipboard->text(mode), offer == u"held" ? offered : QString());
    }

    if (how == u"context menu")
        testsupport::control<QAction>(m_window.get(), "pmPaste")->trigger();
    else if (how == u"Ctrl+V")
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    else if (how == u"Shift+Insert")
        QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::mouseClick(memo->viewport(), Qt::MiddleButton, {}, memo->cursorRect().center());

    QCOMPARE(memo->toPlainText(), pasted ? typed + offered : typed);
    // The memo still answers.
    testsupport::typeText(memo, QStringLiteral("ә"));
    QVERIFY(memo->toPlainText().endsWith(u'ә'));
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--own-clipboard") == 0) {
        QGuiApplication app(argc, argv);
        return ownClipboard();
    }
    QProcess server;
    const QString display = startDisplay(server);
    if (display.isEmpty()) {
        std::fputs("FAIL: Xvfb did not start; the paste test needs its own X server\n", stderr);
        return 1;
    }
    qputenv("DISPLAY", display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 0;
    {
        QApplication app(argc, argv);
        TestEditorPaste test;
        status = QTest::qExec(&test, argc, argv);
    }
    server.terminate();
    server.waitForFinished();
    return status;
}

#include "tst_editor_paste.moc"
