/*
 * Shows local pages in an engine view that is created late: until view() builds it, a hidden
 * widget's navigate() just records the address, the zoom waits in m_zoom, and calls such as back()
 * do nothing. view() connects the engine's signals to the widget's own and then loads what was
 * recorded. The views share one profile kept in memory, whose interceptor blocks requests that are
 * not local. Before a main-frame navigation offerBridge() decides whether the new page gets the
 * registered object. Answers to searches and scripts come through callbacks.
 */
#include "shell/HtmlView.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineFindTextResult>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QWheelEvent>

#include <functional>

namespace shell {

namespace {
constexpr qreal MinZoom = 0.25;
constexpr qreal MaxZoom = 5.0;
// Steps multiply, so equal numbers of steps in and out cancel, apart from rounding, until a limit
// cuts one short. From 1.0 the seventeenth step in (about 5.05) is cut to 5.0, and the fifteenth
// out (about 0.24) to 0.25.
constexpr qreal ZoomStep = 1.1;

bool isWebLink(const QUrl &url)
{
    return url.scheme() == u"http" || url.scheme() == u"https";
}

// The textbook is read offline in a school lab: pages are local files and
// nothing they contain may reach the network.
class LocalOnly : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString scheme = info.requestUrl().scheme();
        // A list of what is allowed: a scheme not named here is blocked, so a page that needs
        // another one must have it added.
        const bool local = scheme == u"file" || scheme == u"data" || scheme == u"blob" || scheme == u"qrc";
        if (!local)
            info.block(true);
    }
};

// The name by which offerBridge() finds its earlier script again and removes it.
const QString BridgeScriptName = QStringLiteral("ondaskor-samples");

// Web links clicked in a page open in the system's browser.
class TextbookPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;
    // Told of every page the main frame goes to, before it loads.
    std::function<void(const QUrl &)> navigating;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        // A web address does not load in the view: a clicked link goes to the browser, and other
        // ways of getting there, such as a script's redirect, are dropped.
        if (isWebLink(url)) {
            if (type == NavigationTypeLinkClicked)
                QDesktopServices::openUrl(url);
            return false;
        }
        const bool accepted = QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        // Frames inside a page are left out, since the bridge is decided by the main page. The
        // function is unset on the throw-away pages of createWindow(), hence the test.
        if (accepted && isMainFrame && navigating)
            navigating(url);
        return accepted;
    }

    QWebEnginePage *createWindow(WebWindowType) override
    {
        // target="_blank" links: the page asks for a new window; let the link
        // go to the system's browser through a throw-away page.
        auto *page = new TextbookPage(profile(), this);
        connect(page, &QWebEnginePage::urlChanged, page, [page](const QUrl &url) {
            if (isWebLink(url))
                QDesktopServices::openUrl(url);
            // The page is the sender of the signal being handled, so it is deleted later and not
            // here.
            page->deleteLater();
        });
        return page;
    }
};
} // namespace

QWebEngineProfile *HtmlView::profile()
{
    // Made at the first call and shared from then on. The application object must exist by then,
    // as it becomes the owner.
    static QWebEngineProfile *shared = [] {
        // A profile without a storage name is kept in memory only: the
        // textbook writes nothing to disk.
        auto *created = new QWebEngineProfile(QCoreApplication::instance());
        created->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        created->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        created->setUrlRequestInterceptor(new LocalOnly(created));
        QWebEngineSettings *settings = created->settings();
        settings->setDefaultTextEncoding(QStringLiteral("utf-8"));
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        // Stops windows that scripts open by themselves; a link the reader clicks still reaches
        // createWindow().
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, true);
        // Each view decides whether its page may fill the screen.
        settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
        return created;
    }();
    return shared;
}

namespace {
// The views in existence, not owned: the constructor adds a view and the destructor takes it out,
// so prepareAll() meets no destroyed one.
QList<HtmlView *> &allViews()
{
    static QList<HtmlView *> views;
    return views;
}
} // namespace

void HtmlView::prepareAll()
{
    // The list is walked directly, so prepare() must not create or destroy an HtmlView.
    for (HtmlView *view : allViews())
        view->prepare();
}

void HtmlView::prepare()
{
    if (m_view)
        return;
    // Loads the requested page if there is one; the blank page below stands in when there is none.
    view();
    // The engine's drawing surface appears with the first page; its window
    // switches to that kind of drawing then, which must not happen while it
    // is being shown modally (the switch would undo the modality).
    if (m_requested.isEmpty())
        m_view->setUrl(QUrl(QStringLiteral("about:blank")));
}

HtmlView::HtmlView(QWidget *parent) : QWidget(parent)
{
    allViews().append(this);
    setAccessibleName(tr("Оқулық беті"));
    setFocusPolicy(Qt::StrongFocus);

    const auto shortcut = [this](QKeySequence keys, void (HtmlView::*slot)()) {
        auto *action = new QShortcut(keys, this);
        // The focus usually sits in a child widget of the engine, so the children must count as
        // well. The context also keeps the keys of two views in one window apart.
        action->setContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::ALT | Qt::Key_Left), &HtmlView::back);
    shortcut(QKeySequence(Qt::ALT | Qt::Key_Right), &HtmlView::forward);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), &HtmlView::zoomIn);
    // On many keyboards plus is Shift with the equals key, so Ctrl with that key zooms in without
    // Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &HtmlView::zoomIn);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), &HtmlView::zoomOut);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &HtmlView::resetZoom);
}

HtmlView::~HtmlView()
{
    allViews().removeOne(this);
}

QWebEngineView *HtmlView::view()
{
    if (m_view)
        return m_view;
    // Where the view stands in its window's tab order: the engine's widgets
    // join the chain at its end, and the focus proxy moves the view there.
    QWidget *before = previousInFocusChain();
    // Steps back over widgets that take no focus. The chain is a ring, so the walk ends at this
    // widget when there is no other, and m_tabBefore then stays unset.
    while (before != this && before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    if (before != this)
        m_tabBefore = before;
    m_view = new QWebEngineView(this);
    auto *page = new TextbookPage(profile(), m_view);
    // Set before the first load, so that this page too passes through offerBridge(). m_view is
    // already assigned, which offerBridge() requires.
    page->navigating = [this](const QUrl &url) { offerBridge(url); };
    m_view->setPage(page);
    m_view->setAccessibleName(accessibleName());
    m_view->setGeometry(rect());
    // Applies a zoom chosen before the engine view existed.
    m_view->setZoomFactor(m_zoom);
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // The page comes back at the place navigate() was given.
        if (m_pendingScroll > 0)
            scrollTo(m_pendingScroll);
        // Cleared after one load; otherwise a link followed later would open at the old place.
        m_pendingScroll = 0;
        Q_EMIT loadFinished(ok);
    });
    connect(m_view, &QWebEngineView::urlChanged, this, &HtmlView::urlChanged);
    connect(page, &QWebEnginePage::scrollPositionChanged, this, [this](const QPointF &position) {
        m_scrollY = int(position.y());
        Q_EMIT scrolled(m_scrollY);
    });
    // This signal reports the results of searches to whoever listens, whereas the callback given
    // to findText() answers its own caller.
    connect(page, &QWebEnginePage::findTextFinished, this, [this](const QWebEngineFindTextResult &result) {
        Q_EMIT found(result.activeMatch(), result.numberOfMatches());
    });
    connect(m_view, &QWebEngineView::printFinished, this, &HtmlView::printed);
    connect(m_view, &QWebEngineView::pdfPrintingFinished, this, &HtmlView::pdfSaved);
    connect(m_view->page(), &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        // Leaving the full screen is accepted even where entering is not allowed, so a view cannot
        // get stuck in it.
        if (request.toggleOn() && !m_fullScreenAllowed) {
            request.reject();
            return;
        }
        request.accept();
        m_fullScreen = request.toggleOn();
        Q_EMIT fullScreenChanged(m_fullScreen);
    });
    // Focus given to this widget goes on to the engine view.
    setFocusProxy(m_view);
    if (m_tabBefore)
        QWidget::setTabOrder(m_tabBefore, this);
    watchChildren(m_view);
    // Comes after the connections, so the signals of this first load are not missed.
    if (!m_requested.isEmpty())
        m_view->load(m_requested);
    m_view->show();
    return m_view;
}

void HtmlView::navigate(const QString &filePath, int scrollY)
{
    m_requested = QUrl::fromLocalFile(filePath);
    // A negative place counts as the top. The value waits for loadFinished, as a page cannot be
    // scrolled to it before its content is there.
    m_pendingScroll = std::max(0, scrollY);
    Q_EMIT requested(m_requested);
    // With an engine view the page loads now. A visible widget without one builds it at once; a
    // hidden one leaves the address for prepare().
    if (m_view)
        m_view->load(m_requested);
    else if (isVisible())
        view(); // loads the requested page

}

void HtmlView::showHtml(const QString &html, const QUrl &baseUrl)
{
    m_requested = baseUrl;
    // Drops a place left by an earlier navigate(), which would otherwise be applied to this text.
    m_pendingScroll = 0;
    view()->setHtml(html, baseUrl);
}

QUrl HtmlView::url() const
{
    // Empty before the engine view exists, even if navigate() has already recorded an address.
    return m_view ? m_view->url() : QUrl();
}

QString HtmlView::title() const
{
    return m_view ? m_view->title() : QString();
}

bool HtmlView::isLoading() const
{
    return m_view && m_view->page()->isLoading();
}

void HtmlView::scrollTo(int y)
{
    runScript(QStringLiteral("window.scrollTo(0, %1)").arg(y));
}

void HtmlView::findText(const QString &text, bool backward, std::function<void(int active, int count)> done)
{
    // Without an engine view done is not called, so a caller that waits for the answer checks
    // hasView() first, as FindBar::find() does.
    if (!m_view)
        return;
    // Each caller hears the answer to its own search.
    m_view->page()->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags(),
                             [done = std::move(done)](const QWebEngineFindTextResult &result) {
                                 if (done)
                                     done(result.activeMatch(), result.numberOfMatches());
                             });
}

void HtmlView::pageText(std::function<void(const QString &)> then)
{
    // A document without a body gives an empty text. As with other scripts, nothing is called back
    // when there is no engine view.
    runScript(QStringLiteral("document.body ? document.body.innerText : ''"),
              [then = std::move(then)](const QVariant &value) { then(value.toString()); });
}

void HtmlView::runScript(const QString &script, std::function<void(const QVariant &)> result)
{
    // The main world is the one the page's own scripts run in, so the script sees their variables.
    runScript(script, QWebEngineScript::MainWorld, std::move(result));
}

void HtmlView::runScript(const QString &script, quint32 world, std::function<void(const QVariant &)> result)
{
    if (!m_view)
        return;
    if (result)
        m_view->page()->runJavaScript(script, world, std::move(result));
    else
        m_view->page()->runJavaScript(script, world);
}

void HtmlView::print(QPrinter *printer)
{
    // The printer must live until printed() is emitted, since the engine prints after this call
    // returns. Without an engine view the failure is reported at once, so nobody waits in vain.
    if (m_view)
        m_view->print(printer);
    else
        Q_EMIT printed(false);
}

void HtmlView::saveAsPdf(const QString &filePath, const QPageLayout &layout)
{
    if (m_view)
        m_view->printToPdf(filePath, layout);
    else
        Q_EMIT pdfSaved(filePath, false);
}

void HtmlView::back()
{
    if (m_view)
        m_view->back();
}

void HtmlView::forward()
{
    if (m_view)
        m_view->forward();
}

void HtmlView::exitFullScreen()
{
    // The flag is not cleared here: the page answers with a request to leave, and the handler in
    // view() records it.
    if (m_view && m_fullScreen)
        m_view->triggerPageAction(QWebEnginePage::ExitFullScreen);
}

void HtmlView::pauseMedia()
{
    // Reaches the players of the main document, not those inside its frames.
    runScript(QStringLiteral("document.querySelectorAll('video, audio').forEach(m => m.pause())"));
}

void HtmlView::setPageBridge(QObject *bridge, const QString &folder)
{
    // Empty for a folder that does not exist, which leaves the bridge as it was.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (!bridge || canonical.isEmpty())
        return;
    if (!m_channel)
        m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("samples"), bridge);
    // The final slash keeps neighbours out: "/opt/book/" is no prefix of "/opt/book2/a.htm", while
    // "/opt/book" would be.
    m_bridgeFolder = canonical + u'/';
    QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QFile pageScript(m_bridgeFolder + QStringLiteral("content/runner/runner.js"));
    // The channel library stands first, so that the page script can use what it defines; the line
    // break keeps the two from running together. Both files must open, or m_bridgeScript stays
    // unchanged.
    if (channelScript.open(QIODevice::ReadOnly) && pageScript.open(QIODevice::ReadOnly))
        m_bridgeScript = QString::fromUtf8(channelScript.readAll() + "\n" + pageScript.readAll());
    if (m_view)
        offerBridge(m_view->url());
}

void HtmlView::offerBridge(const QUrl &url)
{
    if (!m_channel || !m_view)
        return;
    // Links and ".." are resolved before the comparison: with "/opt/book/" as the folder,
    // "/opt/book/../x.htm" becomes "/opt/x.htm" and is outside. A missing file gives an empty path
    // and is outside too.
    const QString file = url.isLocalFile() ? QFileInfo(url.toLocalFile()).canonicalFilePath() : QString();
    const bool inside = !file.isEmpty() && file.startsWith(m_bridgeFolder);
    QWebEnginePage *page = m_view->page();
    QWebEngineScriptCollection &scripts = page->scripts();
    // An earlier copy is removed first; otherwise the script would run twice after going from one
    // inside page to another.
    const QList<QWebEngineScript> installed = scripts.find(BridgeScriptName);
    for (const QWebEngineScript &script : installed)
        scripts.remove(script);
    m_bridgeOffered = inside && !m_bridgeScript.isEmpty();
    // A page outside the folder has the channel taken away again. In the application world the
    // channel is hidden from the page's own scripts.
    page->setWebChannel(m_bridgeOffered ? m_channel : nullptr, QWebEngineScript::ApplicationWorld);
    if (!m_bridgeOffered)
        return;
    QWebEngineScript script;
    script.setName(BridgeScriptName);
    // Must be the channel's world, or the script could not reach it.
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    // By then the document is built, so the script can find its elements.
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(m_bridgeScript);
    scripts.insert(script);
}

void HtmlView::zoomIn()
{
    setZoom(m_zoom * ZoomStep);
}

void HtmlView::zoomOut()
{
    setZoom(m_zoom / ZoomStep);
}

void HtmlView::resetZoom()
{
    setZoom(1.0);
}

qreal HtmlView::zoomFactor() const
{
    return m_zoom;
}

void HtmlView::setZoom(qreal factor)
{
    // The clamped value is kept even without an engine view, and view() applies it later.
    m_zoom = std::clamp(factor, MinZoom, MaxZoom);
    if (m_view)
        m_view->setZoomFactor(m_zoom);
}

void HtmlView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Normally prepared before; never create the engine's view in the middle
    // of showing the window.
    if (!m_view)
        QTimer::singleShot(0, this, &HtmlView::prepare);
}

void HtmlView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The engine view is in no layout, so its size is set by hand.
    if (m_view)
        m_view->setGeometry(rect());
}

void HtmlView::watchChildren(QObject *object)
{
    // The engine paints and takes input in a child widget it creates when a
    // page is first rendered; the mouse's back and forward buttons and Ctrl
    // with the wheel are caught there.
    object->installEventFilter(this);
    // Covers the children that exist now; those created later arrive through ChildAdded in
    // eventFilter().
    for (QObject *child : object->children())
        if (child->isWidgetType())
            watchChildren(child);
}

bool HtmlView::eventFilter(QObject *watched, QEvent *event)
{

    switch (event->type()) {
    // The child may still be under construction here, so nothing beyond its being a widget is
    // asked. Its focus policy is read at ChildPolished, when it is set up.
    case QEvent::ChildAdded: {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            watchChildren(child);
        break;
    }
    case QEvent::ChildPolished: {
        // The page's drawing area takes the focus that Tab gives the view.
        auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
        if (child && m_tabBefore && (child->focusPolicy() & Qt::TabFocus))
            QWidget::setTabOrder(m_tabBefore, child);
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::BackButton) {
            back();
            // Ends the event here, so the page does not act on the same button as well.
            return true;
        }
        if (button == Qt::ForwardButton) {
            forward();
            return true;
        }
        break;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // The sign alone counts: a delta of 120 and one of 15 both make one step. A purely
            // sideways turn gives 0 and changes nothing, but is still kept from the page.
            const int steps = wheel->angleDelta().y();
            if (steps > 0)
                zoomIn();
            else if (steps < 0)
                zoomOut();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace shell
