// The About, Help and video windows, opened as the program opens them: their
// controls as their definitions place them, the About window's ellipse and
// place once shown, and the video lesson used beside the modal textbook
// window. Mouse and keys go through the window system here, which drops input
// to a window that a modal window blocks, so a blocked window fails the test.
#define QTEST_QPA_MOUSE_HANDLING

#include "tests/shell/ShellFixture.h"
#include "tests/support/WindowTesting.h"
#include "common/Application.h"
#include "common/Window.h"
#include "shell/AboutWindow.h"
#include "shell/HelpWindow.h"
#include "shell/HtmlView.h"
#include "shell/StartScreen.h"
#include "shell/TextbookWindow.h"
#include "shell/VideoWindow.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>

using testsupport::control;

class TestSecondaryWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsFollowTheirTable_data();
    void controlsFollowTheirTable();
    void aboutShapeAndPlaceAsShown();
    void aboutFocusAndTabOrder();
    void altF4ClosesAbout();
    void helpWindow();
    void videoWindow();
    void videoTakesInputBesideTheTextbook();
    void aboutStillBlocksTheVideo();
    void videoFullScreen();

private:
    shell::Book &book() { return *m_fixture->book; }
    QWidget *window(const QString &name);
    void writeLesson(const QByteArray &body);
    // Opens the video lesson from the modal textbook window, as " Бейне сабақ "
    // does, and waits until its page is loaded.
    shell::HtmlView *openLesson();
    static QString title(shell::HtmlView *view) { return view->title(); }
    static QString runJs(shell::HtmlView *view, const QString &script);

    std::unique_ptr<ShellFixture> m_fixture;
};

void TestSecondaryWindows::init()
{
    m_fixture = std::make_unique<ShellFixture>();
}

void TestSecondaryWindows::cleanup()
{
    m_fixture.reset();
}

QWidget *TestSecondaryWindows::window(const QString &name)
{
    if (name == u"Form2")
        return book().aboutWindow();
    if (name == u"Form3")
        return book().helpWindow();
    return book().videoWindow();
}

void TestSecondaryWindows::writeLesson(const QByteArray &body)
{
    QDir(m_fixture->workFolder).mkpath(QStringLiteral("content/video"));
    QFile page(QDir(m_fixture->workFolder).filePath(QStringLiteral("content/video/delphi.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>ready</title></head><body style='margin:0'>" + body + "</body></html>");
}

QString TestSecondaryWindows::runJs(shell::HtmlView *view, const QString &script)
{
    QString result;
    bool done = false;
    view->runScript(script, [&](const QVariant &value) {
        result = value.toString();
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return result;
}

shell::HtmlView *TestSecondaryWindows::openLesson()
{
    shell::VideoWindow *video = book().videoWindow();
    auto *html = control<shell::HtmlView>(video, "WebBrowser1");
    QSignalSpy loaded(html, &shell::HtmlView::loadFinished);
    QTest::mouseClick(control<QWidget>(book().textbookWindow(), "Button2"), Qt::LeftButton);
    if (!video->isVisible() || !QTest::qWaitForWindowExposed(video))
        return nullptr;
    // The first load may be the blank page the view starts with.
    if (!QTest::qWaitFor([&] { return html->title() == u"ready"; }, 30000))
        return nullptr;
    return html;
}

namespace {
// The About window's background: colour value 10930928.
const QColor skyBlue(240, 202, 166);
} // namespace

void TestSecondaryWindows::controlsFollowTheirTable_data()
{
    // Places in the client area; a width or height of 0: the label sizes
    // itself to its text that way. The colour of the text, none where the
    // definition gives none.
    QTest::addColumn<QString>("form");
    ShellFixture::addControlColumns();
    const QString times = QStringLiteral("Times New Roman");
    const int bold = common::Bold;
    const int boldItalic = common::Bold | common::Italic;
    const QColor none;
    QTest::newRow("About TntLabel4") << "Form2" << "TntLabel4" << QPoint(265, 47) << QSize() << times << 19
                                     << boldItalic << QColor(Qt::black);
    QTest::newRow("About TntLabel10") << "Form2" << "TntLabel10" << QPoint(140, 81) << QSize(482, 0) << times << 19
                                      << bold << QColor(Qt::blue);
    QTest::newRow("About TntLabel11") << "Form2" << "TntLabel11" << QPoint(275, 109) << QSize() << times << 16 << bold
                                      << QColor(Qt::black);
    QTest::newRow("About TntMemo4") << "Form2" << "TntMemo4" << QPoint(223, 138) << QSize(293, 39) << times << 16
                                    << boldItalic << QColor(Qt::black);
    QTest::newRow("About TntLabel2") << "Form2" << "TntLabel2" << QPoint(231, 192) << QSize() << "Arial" << 19 << bold
                                     << QColor(0, 0, 128);
    QTest::newRow("About TntMemo2") << "Form2" << "TntMemo2" << QPoint(236, 219) << QSize(259, 43) << times << 16
                                    << bold << QColor(Qt::black);
    QTest::newRow("About TntLabel7") << "Form2" << "TntLabel7" << QPoint(278, 283) << QSize() << times << 19 << bold
                                     << QColor(128, 0, 0);
    QTest::newRow("About TntSpeedButton1") << "Form2" << "TntSpeedButton1" << QPoint(357, 313) << QSize(73, 24)
                                           << "Courier" << 20 << bold << QColor(Qt::black);
    QTest::newRow("Help TntLabel1") << "Form3" << "TntLabel1" << QPoint(312, 1) << QSize() << "Tahoma" << 21 << 0
                                    << QColor(Qt::blue);
    QTest::newRow("Help WebBrowser1") << "Form3" << "WebBrowser1" << QPoint(6, 46) << QSize(854, 536) << QString()
                                      << 0 << 0 << none;
    QTest::newRow("video WebBrowser1") << "Form5" << "WebBrowser1" << QPoint(0, 0) << QSize(631, 344) << QString()
                                       << 0 << 0 << none;
}

void TestSecondaryWindows::controlsFollowTheirTable()
{
    QFETCH(QString, form);
    QWidget *shown = window(form);
    // About is shaped: its client area lies at the frame's offset.
    const QPoint client = form == u"Form2" ? QPoint(4, 30) : QPoint();
    const auto check = [&] {
        QFETCH(QString, name);
        auto *widget = shown->findChild<QWidget *>(name);
        QVERIFY(widget && widget->isVisible());
        ShellFixture::checkControl(shown, client);
    };
    if (form == u"Form5") {
        writeLesson("<p>lesson</p>");
        m_fixture->withTextbook([&] {
            QVERIFY(openLesson());
            check();
        });
    } else {
        // The start screen's labels open them.
        book().startScreen()->show();
        QVERIFY(QTest::qWaitForWindowExposed(book().startScreen()));
        const char *opener = form == u"Form2" ? "Label2" : "TntLabel1";
        ShellFixture::whileShownModally(shown, control<QWidget>(book().startScreen(), opener), check);
    }
}

void TestSecondaryWindows::aboutShapeAndPlaceAsShown()
{
    shell::AboutWindow *about = book().aboutWindow();
    book().startScreen()->show();
    ShellFixture::whileShownModally(about, control<QWidget>(book().startScreen(), "Label2"), [&] {
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QSize screen = about->screen()->size();
        QCOMPARE(about->geometry(), QRect(screen.width() / 2 - 405, 150, 810, screen.height() / 2 + 300));
        QCOMPARE(about->windowTitle(), QString(65, u' ') + QStringLiteral("Программа  туралы"));
        QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
        // The ellipse inscribed in (20, 29) – (790, 450).
        const QRegion shape = about->windowHandle()->mask();
        QCOMPARE(shape, about->mask());
        QVERIFY(shape.contains(QPoint(405, 239)));
        QVERIFY(shape.contains(QPoint(405, 31)));
        QVERIFY(!shape.contains(QPoint(405, 27)));  // the title bar
        QVERIFY(!shape.contains(QPoint(405, 451))); // everything below y 450
        QVERIFY(shape.contains(QPoint(22, 239)));
        QVERIFY(!shape.contains(QPoint(18, 239)));
        QVERIFY(!shape.contains(QPoint(40, 50)));   // beside the ellipse
        QCOMPARE(about->grab().toImage().pixelColor(405, 400), skyBlue);
    });
}

void TestSecondaryWindows::aboutFocusAndTabOrder()
{
    shell::AboutWindow *about = book().aboutWindow();
    book().startScreen()->show();
    ShellFixture::whileShownModally(about, control<QWidget>(book().startScreen(), "Label2"), [&] {
        auto *memo2 = control<QPlainTextEdit>(about, "TntMemo2");
        auto *memo4 = control<QPlainTextEdit>(about, "TntMemo4");
        QTRY_VERIFY(memo2->hasFocus());
        QVERIFY(memo2->isReadOnly() && memo4->isReadOnly());
        // Top down: the two texts, "К ө м е к", " Жабу ".
        QCOMPARE(ShellFixture::tabOrder(about, memo4),
                 (QStringList{"TntMemo4", "TntMemo2", "TntLabel7", "TntSpeedButton1"}));
        QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(control<QWidget>(about, "TntLabel7")->hasFocus());
        QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(control<QWidget>(about, "TntSpeedButton1")->hasFocus());
        // Enter presses " Жабу ".
        QTest::keyClick(about->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!about->isVisible());
    });
}

void TestSecondaryWindows::altF4ClosesAbout()
{
    shell::AboutWindow *about = book().aboutWindow();
    book().startScreen()->show();
    bool closed = false;
    ShellFixture::whileShownModally(about, control<QWidget>(book().startScreen(), "Label2"), [&] {
        QTest::keyClick(about, Qt::Key_F4, Qt::AltModifier);
        QTRY_VERIFY(!about->isVisible());
        closed = true;
    });
    QVERIFY(closed);
    QVERIFY(book().startScreen()->isVisible());
}

void TestSecondaryWindows::helpWindow()
{
    shell::HelpWindow *help = book().helpWindow();
    book().startScreen()->show();
    ShellFixture::whileShownModally(help, control<QWidget>(book().startScreen(), "TntLabel1"), [&] {
        QCOMPARE(help->size(), QSize(865, 580));
        QCOMPARE(help->pos(), QPoint(203, 76));
        QCOMPARE(help->windowTitle(), QString(22, u' '));
        QVERIFY(help->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(help->grab().toImage().pixelColor(10, 10), QColor(Qt::white));
    });
}

void TestSecondaryWindows::videoWindow()
{
    writeLesson("<p>lesson</p>");
    shell::VideoWindow *video = book().videoWindow();
    m_fixture->withTextbook([&] {
        QVERIFY(openLesson());
        QCOMPARE(video->size(), QSize(631, 344));
        QVERIFY(video->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(video->windowTitle(), QStringLiteral("       Бейне сабақ - Delphi ортасында жұмыс негізі "));
        // Centred on the screen when first shown.
        const QRect screen = video->screen()->geometry();
        QVERIFY(qAbs(video->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(video->frameGeometry().center().y() - screen.center().y()) <= 1);
        // The focus lands in the page.
        QTRY_VERIFY(control<QWidget>(video, "WebBrowser1")->isAncestorOf(QApplication::focusWidget()));
    });
}

void TestSecondaryWindows::videoTakesInputBesideTheTextbook()
{
    // A stand-in for the player: a click and a key change the page's title.
    writeLesson("<button style='position:absolute;left:0;top:0;width:300px;height:200px'"
                " onclick=\"document.title='clicked'\">play</button>"
                "<script>document.addEventListener('keydown', e => document.title = 'key ' + e.key)</script>");
    shell::VideoWindow *video = book().videoWindow();
    m_fixture->withTextbook([&] {
        shell::HtmlView *view = openLesson();
        QVERIFY(view);
        // The textbook stays shown modally behind the video.
        QCOMPARE(QApplication::activeModalWidget(), book().textbookWindow());
        QTest::mouseClick(video->windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
        QTRY_COMPARE_WITH_TIMEOUT(title(view), QStringLiteral("clicked"), 10000);
        QTest::keyClick(video->windowHandle(), Qt::Key_A, {}, 0);
        QTRY_COMPARE_WITH_TIMEOUT(title(view), QStringLiteral("key a"), 10000);
        // Closing hides it; the textbook is still there, still modal.
        video->close();
        QVERIFY(!video->isVisible());
        QVERIFY(book().textbookWindow()->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), book().textbookWindow());
        // " Бейне сабақ " again shows the same window with the page anew.
        QVERIFY(openLesson() == view);
    });
}

void TestSecondaryWindows::aboutStillBlocksTheVideo()
{
    // The page counts the clicks it gets: a click that About held back and
    // the page received late would still be counted.
    writeLesson("<button style='position:absolute;left:0;top:0;width:300px;height:200px'"
                " onclick=\"window.clicks = (window.clicks || 0) + 1; document.title = 'clicks ' + window.clicks\">"
                "play</button>");
    shell::VideoWindow *video = book().videoWindow();
    m_fixture->withTextbook([&] {
        shell::HtmlView *view = openLesson();
        QVERIFY(view);
        // About is modal over everything, the video window too.
        ShellFixture::whileShownModally(book().aboutWindow(), control<QWidget>(book().textbookWindow(), "Image2"), [&] {
            QTest::mouseClick(video->windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
        });
        // With About closed the same click reaches the page, once.
        QTest::mouseClick(video->windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
        QTRY_COMPARE_WITH_TIMEOUT(title(view), QStringLiteral("clicks 1"), 20000);
        QCOMPARE(runJs(view, QStringLiteral("String(window.clicks)")), QStringLiteral("1"));
    });
}

void TestSecondaryWindows::videoFullScreen()
{
    // The player's full-screen button stands in as a page button.
    writeLesson("<button style='position:absolute;left:0;top:0;width:300px;height:200px'"
                " onclick='document.body.requestFullscreen()'>full</button>");
    shell::VideoWindow *video = book().videoWindow();
    m_fixture->withTextbook([&] {
        shell::HtmlView *view = openLesson();
        QVERIFY(view);
        const QRect normal = video->geometry();
        const QSize screen = video->screen()->size();
        for (const QString &leave : {QStringLiteral("Esc"), QStringLiteral("page")}) {
            QTest::mouseClick(video->windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
            QTRY_VERIFY_WITH_TIMEOUT(video->isFullScreen(), 10000);
            QTRY_COMPARE(video->size(), screen);
            QTRY_COMPARE(control<QWidget>(video, "WebBrowser1")->size(), screen);
            QTRY_COMPARE(runJs(view, QStringLiteral("document.fullscreenElement ? 'full' : 'normal'")),
                         QStringLiteral("full"));
            if (leave == u"Esc")
                QTest::keyClick(video->windowHandle(), Qt::Key_Escape);
            else
                runJs(view, QStringLiteral("document.exitFullscreen(); 'left'"));
            QTRY_VERIFY_WITH_TIMEOUT(!video->isFullScreen(), 10000);
            QTRY_COMPARE(video->geometry(), normal);
            QTRY_COMPARE(control<QWidget>(video, "WebBrowser1")->size(), QSize(631, 344));
            QTRY_COMPARE(runJs(view, QStringLiteral("document.fullscreenElement ? 'full' : 'normal'")),
                         QStringLiteral("normal"));
        }
    });
}

int main(int argc, char **argv)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    shell::prepareProcess();
    common::Application app(argc, argv, common::Application::Look::Themed);
    TestSecondaryWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secondarywindows.moc"
