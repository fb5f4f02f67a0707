#include "shell/Pages.h"

#include "common/Application.h"
#include "common/Window.h"
#include "shell/HelpWindow.h"
#include "shell/HtmlView.h"
#include "shell/TextbookWindow.h"
#include "shell/VideoWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QString>

namespace shell {

namespace {
// With ONDASKOR_BENCH_FIRST_PAGE set, prints "ondaskor-first-page <ns>" (the
// monotonic clock) to stderr once the textbook window is shown, its view has
// painted and its page has loaded, whichever comes last (the engine may paint
// a page before its load ends): bench/run times "Ашу" to the first page.
class FirstPageProbe : public QObject
{
public:
    FirstPageProbe(TextbookWindow *textbook, HtmlView *view) : QObject(view), m_textbook(textbook), m_view(view)
    {
        connect(view, &HtmlView::loadFinished, this, [this](bool ok) {
            m_loaded = m_loaded || ok;
            reportOnce();
        });
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_textbook->isVisible() && watched->isWidgetType()
            && m_view->isAncestorOf(static_cast<QWidget *>(watched))) {
            m_painted = true;
            reportOnce();
        }
        return false;
    }

private:
    void reportOnce()
    {
        if (m_reported || !m_loaded || !m_painted)
            return;
        m_reported = true;
        QCoreApplication::instance()->removeEventFilter(this);
        common::printBenchmarkMark("ondaskor-first-page");
    }

    TextbookWindow *m_textbook;
    HtmlView *m_view;
    bool m_loaded = false;
    bool m_painted = false;
    bool m_reported = false;
};

class Pages : public PageWindows
{
public:
    Pages(const QString &programFolder, QWidget *owner, std::function<void()> aboutRequested)
    {
        // The video window belongs to the textbook window, so that the
        // textbook, shown modally, leaves it usable; Help belongs to the owner.
        m_textbook = std::make_unique<TextbookWindow>(programFolder);
        m_help = new HelpWindow(owner);
        m_video = new VideoWindow(m_textbook.get());
        VideoWindow *video = m_video;
        QObject::connect(m_textbook.get(), &TextbookWindow::aboutRequested, m_textbook.get(),
                         [about = std::move(aboutRequested)] { about(); });
        QObject::connect(m_textbook.get(), &TextbookWindow::videoRequested, video, &VideoWindow::showLesson);
        if (qEnvironmentVariableIsSet("ONDASKOR_BENCH_FIRST_PAGE"))
            if (auto *view = m_textbook->findChild<HtmlView *>(QStringLiteral("WebBrowser1")))
                new FirstPageProbe(m_textbook.get(), view);
    }

    ~Pages() override
    {
        // Help belongs to its owner, which may already be gone.
        delete m_help.data();
    }

    TextbookWindow *textbookWindow() const override { return m_textbook.get(); }
    HelpWindow *helpWindow() const override { return m_help; }
    VideoWindow *videoWindow() const override { return m_video; }

    void prepare() override { HtmlView::prepareAll(); }

    void showTextbook() override { showModal(m_textbook.get()); }
    void showHelp() override { showModal(m_help); }

private:
    void showModal(QWidget *window)
    {
        prepare();
        common::showModal(window);
    }

    std::unique_ptr<TextbookWindow> m_textbook;
    QPointer<HelpWindow> m_help;
    VideoWindow *m_video; // owned by the textbook window
};

class LinkedPages : public PageWindowsFactory
{
public:
    std::unique_ptr<PageWindows> create(const QString &programFolder, QWidget *owner,
                                        std::function<void()> aboutRequested) override
    {
        return std::make_unique<Pages>(programFolder, owner, std::move(aboutRequested));
    }
};
} // namespace

PageWindowsFactory &linkedPageWindows()
{
    static LinkedPages factory;
    return factory;
}

} // namespace shell
