#include "shell/Book.h"

#include "common/Window.h"
#include "shell/AboutWindow.h"
#include "shell/HelpWindow.h"
#include "shell/HtmlView.h"
#include "shell/StartScreen.h"
#include "shell/TextbookWindow.h"
#include "shell/VideoWindow.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace shell {

void prepareProcess()
{
#ifdef Q_OS_UNIX
    // The engine refuses to start its sandbox as root; ordinary users keep it.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    // On Linux the engine hides the pages from screen readers unless asked.
    // Asked, it still builds a page's accessibility tree only once an
    // assistive technology is listening, so nobody else pays for it.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

namespace {
// Windows with an HTML view switch their drawing surface when the view's
// engine starts, which must not happen while a window is shown modally.
void showModal(QWidget *window)
{
    HtmlView::prepareAll();
    common::showModal(window);
}
} // namespace

Book::Book(const QString &programFolder)
{
    const QString folder = programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
    // The order of creation is fixed: the start screen first, as the main
    // window; About and Help belong to it. The video window belongs to the
    // textbook window, so that the textbook, shown modally, leaves it usable.
    m_startScreen = std::make_unique<StartScreen>();
    m_textbook = std::make_unique<TextbookWindow>(folder);
    m_about = new AboutWindow(m_startScreen.get());
    m_help = new HelpWindow(m_startScreen.get());
    m_video = new VideoWindow(m_textbook.get());

    StartScreen *start = m_startScreen.get();
    TextbookWindow *textbook = m_textbook.get();
    AboutWindow *about = m_about;
    HelpWindow *help = m_help;
    VideoWindow *video = m_video;
    QObject::connect(start, &StartScreen::textbookRequested, textbook, [textbook] { showModal(textbook); });
    QObject::connect(start, &StartScreen::aboutRequested, about, [about] { showModal(about); });
    QObject::connect(start, &StartScreen::helpRequested, help, [help] { showModal(help); });
    QObject::connect(textbook, &TextbookWindow::aboutRequested, about, [about] { showModal(about); });
    QObject::connect(textbook, &TextbookWindow::videoRequested, video, &VideoWindow::showLesson);
    QObject::connect(about, &AboutWindow::helpRequested, help, [help] { showModal(help); });
}

Book::~Book() = default;

} // namespace shell
