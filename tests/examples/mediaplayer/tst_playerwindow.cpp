// The player window as the student uses it: the sample video playing at
// start, a sound picked through "Ашу…" whose time runs on, the bar's buttons
// enabled only where they act, and a file that cannot be played reported by
// a message, after which the player goes on working.
#include "examples/mediaplayer/PlayerWindow.h"

#include "tests/support/ModalCatcher.h"
#include "tests/support/WindowTesting.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVideoWidget>

using mediaplayer::Mode;

namespace {
// Playback on a loaded 2-core machine, or under the sanitizers, may start
// slowly: the waits for the player are generous, never fixed.
constexpr int playerWait = 20000;

QString mediaFolder()
{
    return qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR") + QStringLiteral("/content/2/media");
}

// play, pause, stop, prev as the bar shows them.
QString barState(const QWidget *window)
{
    QString state;
    for (const char *name : {"btPlay", "btPause", "btStop", "btPrev"})
        state += testsupport::control<QToolButton>(window, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return state;
}

// Picks the file in the open dialog once it is shown modally, as a student
// types its full name into the name field and presses Open; tries again
// until the dialog has closed. The folder it started in goes to shownFolder.
void chooseWhenAsked(const QString &path, QString *shownFolder = nullptr)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path, shownFolder, seen = false]() mutable {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (seen)
                poll->deleteLater();
            return;
        }
        if (!seen) {
            if (shownFolder)
                *shownFolder = dialog->directory().absolutePath();
            // Done once this dialog has been answered, before the next one is asked.
            QObject::connect(dialog, &QDialog::finished, poll, [poll] {
                poll->stop();
                poll->deleteLater();
            });
        }
        seen = true;
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        testsupport::control<QLineEdit>(dialog, "fileNameEdit")->setText(path);
        static_cast<QDialog *>(dialog)->accept();
    });
    poll->start();
}
} // namespace

class TestPlayerWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsWithTheSampleVideo();
    void playsTheSoundPickedThroughTheDialog();
    void playedToTheEndPlaysAgain();
    void unplayableFileIsReported();
    void cancelledDialogChangesNothing();
    void closingStopsThePlayer();
    void handlersBeforeTheFirstFrame_data();
    void handlersBeforeTheFirstFrame();
    void openDialogStartsInTheStudentsFolder();

private:
    struct Parts {
        QLabel *name;
        QLabel *time;
        QMediaPlayer *player;
    };
    static Parts parts(const QWidget &window)
    {
        return {testsupport::control<QLabel>(&window, "Label1"), testsupport::control<QLabel>(&window, "Label2"),
                window.findChild<QMediaPlayer *>()};
    }
    void open(mediaplayer::PlayerWindow &window, const QString &path)
    {
        chooseWhenAsked(path);
        QTest::mouseClick(testsupport::control<QPushButton>(&window, "Button1"), Qt::LeftButton);
    }

    QTemporaryDir m_empty;
    QTemporaryDir m_home; // the student's home, documents and settings
};

void TestPlayerWindow::initTestCase()
{
    QVERIFY2(QFileInfo::exists(mediaFolder() + QStringLiteral("/salem.wav")), qPrintable(mediaFolder()));
    QVERIFY(m_empty.isValid());
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
}

void TestPlayerWindow::startsWithTheSampleVideo()
{
    mediaplayer::PlayerWindow window(mediaFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The player is set up once the first frame is out.
    QTRY_VERIFY(window.findChild<QMediaPlayer *>());
    const Parts p = parts(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Медиа ойнатқыш"));
    QCOMPARE(p.name->text(), QStringLiteral("sabak.webm"));
    QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Playing, playerWait);
    QTRY_VERIFY(testsupport::control<QVideoWidget>(&window, "Display")->isVisible());
    QCOMPARE(barState(&window), QStringLiteral("0111"));
    // The time runs on: a second has passed, in the label too.
    QTRY_VERIFY_WITH_TIMEOUT(p.player->position() >= 1000, playerWait);
    QTRY_VERIFY_WITH_TIMEOUT(p.time->text().startsWith(QStringLiteral("1 / 4")), playerWait);
    QCOMPARE(p.time->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(QAccessible::queryAccessibleInterface(p.time)->text(QAccessible::Name), p.time->text());
}

void TestPlayerWindow::playsTheSoundPickedThroughTheDialog()
{
    mediaplayer::PlayerWindow window(m_empty.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The player is set up once the first frame is out.
    QTRY_VERIFY(window.findChild<QMediaPlayer *>());
    const Parts p = parts(window);
    QCOMPARE(p.name->text(), QStringLiteral("Файл таңдалмаған"));
    QCOMPARE(p.time->text(), QString());
    QCOMPARE(barState(&window), QStringLiteral("0000"));

    open(window, mediaFolder() + QStringLiteral("/salem.wav"));
    QCOMPARE(p.name->text(), QStringLiteral("salem.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Playing, playerWait);
    QTRY_VERIFY_WITH_TIMEOUT(p.player->position() >= 700, playerWait);
    QTRY_VERIFY(!testsupport::control<QVideoWidget>(&window, "Display")->isVisible());
    QVERIFY(testsupport::control<QLabel>(&window, "Panel1")->isVisible());

    QTest::mouseClick(testsupport::control<QToolButton>(&window, "btPause"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Paused, playerWait);
    QCOMPARE(barState(&window), QStringLiteral("1011"));
    QTRY_COMPARE(p.time->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    const qint64 pausedAt = p.player->position();
    QTest::qWait(600); // time passes while paused: the position must stay
    QCOMPARE(p.player->position(), pausedAt);

    QTest::mouseClick(testsupport::control<QToolButton>(&window, "btPlay"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Playing, playerWait);
    QTRY_VERIFY_WITH_TIMEOUT(p.player->position() > pausedAt, playerWait);

    QTest::mouseClick(testsupport::control<QToolButton>(&window, "btStop"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Stopped, playerWait);
    QTRY_COMPARE(barState(&window), QStringLiteral("1000"));
}

void TestPlayerWindow::playedToTheEndPlaysAgain()
{
    mediaplayer::PlayerWindow window(m_empty.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The player is set up once the first frame is out.
    QTRY_VERIFY(window.findChild<QMediaPlayer *>());
    const Parts p = parts(window);
    open(window, mediaFolder() + QStringLiteral("/kui.ogg"));
    QTRY_COMPARE_WITH_TIMEOUT(p.player->mediaStatus(), QMediaPlayer::EndOfMedia, playerWait);
    QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Stopped, playerWait);
    // Still open at its end: play it again or go back to the beginning.
    QCOMPARE(barState(&window), QStringLiteral("1001"));
    QTRY_VERIFY(p.time->text().startsWith(QStringLiteral("3 / 3")));

    QTest::mouseClick(testsupport::control<QToolButton>(&window, "btPlay"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Playing, playerWait);
    QTRY_VERIFY_WITH_TIMEOUT(p.player->position() > 0 && p.player->position() < 3000, playerWait);
    QTest::mouseClick(testsupport::control<QToolButton>(&window, "btPrev"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(p.player->position() < 1000, playerWait);
}

void TestPlayerWindow::unplayableFileIsReported()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("әуен.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Бұл дыбыс емес, мәтін.\n");
    file.close();

    mediaplayer::PlayerWindow window(m_empty.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The player is set up once the first frame is out.
    QTRY_VERIFY(window.findChild<QMediaPlayer *>());
    const Parts p = parts(window);
    ModalCatcher catcher;
    open(window, path);
    QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes().size(), 1, playerWait);
    QVERIFY2(catcher.texts().first().startsWith(QStringLiteral("«әуен.wav» файлын ойнату мүмкін болмады.")),
             qPrintable(catcher.texts().first()));
    QCOMPARE(window.mode(), Mode::NotOpen);
    QCOMPARE(barState(&window), QStringLiteral("0000"));
    QCOMPARE(p.time->text(), QString());
    // Reported once however often the player repeats it: a repeat would
    // open its box before a call queued after it runs.
    Q_EMIT p.player->errorOccurred(QMediaPlayer::FormatError, QStringLiteral("again"));
    bool queuedRan = false;
    QWidget *modalThen = nullptr;
    QTimer::singleShot(0, &window, [&] {
        modalThen = QApplication::activeModalWidget();
        queuedRan = true;
    });
    QTRY_VERIFY(queuedRan);
    QVERIFY(!modalThen);
    QCOMPARE(catcher.boxes().size(), 1);

    // The next file plays as usual.
    open(window, mediaFolder() + QStringLiteral("/salem.wav"));
    QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Playing, playerWait);
    QTRY_VERIFY_WITH_TIMEOUT(p.player->position() > 0, playerWait);
    QCOMPARE(catcher.boxes().size(), 1);
}

void TestPlayerWindow::cancelledDialogChangesNothing()
{
    mediaplayer::PlayerWindow window(m_empty.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The player is set up once the first frame is out.
    QTRY_VERIFY(window.findChild<QMediaPlayer *>());
    open(window, QString());
    QCOMPARE(parts(window).name->text(), QStringLiteral("Файл таңдалмаған"));
    QCOMPARE(window.mode(), Mode::NotOpen);
    QCOMPARE(barState(&window), QStringLiteral("0000"));
}

void TestPlayerWindow::closingStopsThePlayer()
{
    mediaplayer::PlayerWindow window(mediaFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The player is set up once the first frame is out.
    QTRY_VERIFY(window.findChild<QMediaPlayer *>());
    QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Playing, playerWait);
    // The signal sound plays over the video without disturbing it: the
    // bundled sound itself, not the beep the window falls back to.
    auto *signal = window.findChild<QSoundEffect *>();
    QVERIFY(signal);
    QVERIFY(signal->source().toLocalFile().endsWith(mediaplayer::PlayerWindow::signalFileName()));
    QTRY_COMPARE_WITH_TIMEOUT(signal->status(), QSoundEffect::Ready, playerWait);
    QTest::mouseClick(testsupport::control<QPushButton>(&window, "Button2"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(signal->isPlaying(), playerWait);
    QCOMPARE(window.mode(), Mode::Playing);
    window.close();
    QCOMPARE(parts(window).player->playbackState(), QMediaPlayer::StoppedState);
}

void TestPlayerWindow::handlersBeforeTheFirstFrame_data()
{
    QTest::addColumn<QString>("handler");
    for (const char *handler : {"FormCreate", "Timer1Timer", "Button2Click", "btPlayClick", "btPauseClick",
                                "btStopClick", "btPrevClick", "Button1Click cancelled", "openAndPlay"})
        QTest::newRow(handler) << handler;
}

void TestPlayerWindow::handlersBeforeTheFirstFrame()
{
    // The player is made once the first frame is out; a handler called
    // before that (by a test, or the student faster than the framework)
    // must still do what it can.
    QFETCH(QString, handler);
    mediaplayer::PlayerWindow window(mediaFolder());
    QVERIFY(!window.findChild<QMediaPlayer *>());
    using Handler = void (mediaplayer::PlayerWindow::*)();
    const QHash<QString, Handler> handlers{
        {QStringLiteral("FormCreate"), &mediaplayer::PlayerWindow::FormCreate},
        {QStringLiteral("Timer1Timer"), &mediaplayer::PlayerWindow::Timer1Timer},
        {QStringLiteral("Button2Click"), &mediaplayer::PlayerWindow::Button2Click},
        {QStringLiteral("btPlayClick"), &mediaplayer::PlayerWindow::btPlayClick},
        {QStringLiteral("btPauseClick"), &mediaplayer::PlayerWindow::btPauseClick},
        {QStringLiteral("btStopClick"), &mediaplayer::PlayerWindow::btStopClick},
        {QStringLiteral("btPrevClick"), &mediaplayer::PlayerWindow::btPrevClick},
    };
    if (handler == u"openAndPlay") {
        window.openAndPlay(mediaFolder() + QStringLiteral("/salem.wav"));
        QCOMPARE(parts(window).name->text(), QStringLiteral("salem.wav"));
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Playing, playerWait);
        return;
    }
    if (handler == u"Button1Click cancelled") {
        chooseWhenAsked(QString());
        window.Button1Click();
    } else {
        (window.*handlers.value(handler))();
    }
    QCOMPARE(window.mode(), Mode::NotOpen);
    QCOMPARE(barState(&window), QStringLiteral("0000"));
    QCOMPARE(parts(window).time->text(), QString());
    QCOMPARE(parts(window).name->text(), QStringLiteral("sabak.webm"));
    // Shown afterwards, the window plays its sample as usual.
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(window.mode(), Mode::Playing, playerWait);
}

void TestPlayerWindow::openDialogStartsInTheStudentsFolder()
{
    // Not the textbook folder, which an installed textbook cannot write to,
    // but the student's documents, then the folder last used.
    // Forgets where the earlier tests opened their files.
    QFile::remove(m_home.filePath(QStringLiteral(".config/Ondaskor/mediaplayer.ini")));
    QTemporaryDir elsewhere;
    QVERIFY(QFile::copy(mediaFolder() + QStringLiteral("/salem.wav"), elsewhere.filePath(QStringLiteral("salem.wav"))));
    const auto shownFolder = [this](const QString &pick) {
        mediaplayer::PlayerWindow window(m_empty.path());
        window.show();
        QString shown;
        chooseWhenAsked(pick, &shown);
        QTest::mouseClick(testsupport::control<QPushButton>(&window, "Button1"), Qt::LeftButton);
        return QFileInfo(shown).canonicalFilePath();
    };
    const QString documents = m_home.filePath(QStringLiteral("Documents"));
    QCOMPARE(shownFolder(elsewhere.filePath(QStringLiteral("salem.wav"))), QFileInfo(documents).canonicalFilePath());
    QVERIFY(QFileInfo(documents).isDir());
    QCOMPARE(shownFolder(QString()), QFileInfo(elsewhere.path()).canonicalFilePath());
}

QTEST_MAIN(TestPlayerWindow)
#include "tst_playerwindow.moc"
