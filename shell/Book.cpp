#include "shell/Book.h"

#include "common/Messages.h"
#include "common/Window.h"
#include "shell/AboutWindow.h"
#include "shell/PageWindows.h"
#include "shell/StartScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QSurfaceFormat>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Qt's own, behind QOpenGLContext::globalShareContext().
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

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
}

void shareOpenGLContexts()
{
    // The engine draws its pages in an OpenGL context shared with the
    // windows'. Qt would make the shared context with the application (with
    // Qt::AA_ShareOpenGLContexts set before it), loading the whole OpenGL
    // stack before the start screen's first frame; it is made here instead,
    // before the engine's first window, as Qt would have made it.
    if (QOpenGLContext::globalShareContext())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    // Kept when it cannot be created (no OpenGL, as offscreen): the engine
    // then asks it and draws without OpenGL.
    context->create();
    qt_gl_set_global_share_context(context);
}

Book::Book(const QString &programFolder) : m_folder(programFolder.endsWith(u'/') ? programFolder : programFolder + u'/')
{
    // The order of creation is fixed: the start screen first, as the main
    // window; About belongs to it (and Help, made with the page windows).
    m_startScreen = std::make_unique<StartScreen>();

    StartScreen *start = m_startScreen.get();
    QObject::connect(start, &StartScreen::textbookRequested, start, [this] {
        if (PageWindows *pages = pageWindows())
            pages->showTextbook();
    });
    QObject::connect(start, &StartScreen::aboutRequested, start, [this] { showAbout(); });
    QObject::connect(start, &StartScreen::helpRequested, start, [this] { showHelp(); });
}

AboutWindow *Book::aboutWindow()
{
    if (!m_about) {
        m_about = new AboutWindow(m_startScreen.get());
        QObject::connect(m_about, &AboutWindow::helpRequested, m_about, [this] { showHelp(); });
    }
    return m_about;
}

Book::Book(const QString &programFolder, PageWindowsFactory &factory) : Book(programFolder)
{
    makePageWindows(factory);
}

// The page windows go before the start screen, which Help belongs to.
Book::~Book() = default;

void Book::makePageWindows(PageWindowsFactory &factory)
{
    shareOpenGLContexts();
    m_pages = factory.create(m_folder, m_startScreen.get(), [this] { showAbout(); });
}

bool Book::loadPageWindows()
{
    if (m_pages)
        return true;
    if (!m_loadError.isEmpty())
        return false;
    // "libondaskor-pages.so" here, "ondaskor-pages.dll" on Windows: the
    // loader adds what the system names a library with.
    m_library.setFileName(QDir(m_folder).filePath(QStringLiteral("ondaskor-pages")));
    auto *factory = qobject_cast<PageWindowsFactory *>(m_library.instance());
    if (!factory) {
        m_loadError = m_library.errorString();
        return false;
    }
    makePageWindows(*factory);
    return true;
}

void Book::preparePageWindows()
{
    if (loadPageWindows())
        m_pages->prepare();
}

PageWindows *Book::pageWindows()
{
    if (!loadPageWindows()) {
        common::showMessage(QObject::tr("Оқулық беттерін ашу мүмкін болмады:\n%1").arg(m_loadError),
                            m_startScreen.get());
        return nullptr;
    }
    return m_pages.get();
}

void Book::showHelp()
{
    if (PageWindows *pages = pageWindows())
        pages->showHelp();
}

void Book::showAbout()
{
    // The page windows start their engine before a window is shown modally,
    // never while it is.
    preparePageWindows();
    common::showModal(aboutWindow());
}

TextbookWindow *Book::textbookWindow() const
{
    return m_pages ? m_pages->textbookWindow() : nullptr;
}

HelpWindow *Book::helpWindow() const
{
    return m_pages ? m_pages->helpWindow() : nullptr;
}

VideoWindow *Book::videoWindow() const
{
    return m_pages ? m_pages->videoWindow() : nullptr;
}

} // namespace shell
