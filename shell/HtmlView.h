// The HTML view of the shell's windows: a QWebEngineView behind a light
// placeholder, so that the engine starts when a view is first shown (or warmed
// up after the start screen's first frame) instead of delaying the start.
#pragma once

#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>

class QPageLayout;
class QPrinter;
class QWebChannel;
class QWebEngineView;
class QWebEngineProfile;

namespace shell {

class HtmlView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HtmlView)

public:
    explicit HtmlView(QWidget *parent = nullptr);
    ~HtmlView() override;

    // Shows the local file, scrolled down scrollY CSS pixels once it has
    // loaded; a missing file gets the engine's own error page.
    void navigate(const QString &filePath, int scrollY = 0);

    // Shows a page made by the shell (the search results); relative links and
    // the stylesheet resolve against baseUrl.
    void showHtml(const QString &html, const QUrl &baseUrl);

    // The page most recently asked for (also before the engine runs).
    QUrl requestedUrl() const { return m_requested; }

    // Whether the engine's view exists (it is made when first needed).
    bool hasView() const { return m_view != nullptr; }

    // The page shown now, as the engine has it: empty before the engine runs.
    QUrl url() const;
    QString title() const;
    bool isLoading() const;

    // How far down the page is scrolled, in CSS pixels; scrolled() tells
    // each change.
    int scrollY() const { return m_scrollY; }
    void scrollTo(int y);

    // Finds the text in the page (from the current match on), marking every
    // match; done (for this search alone) and found() tell the result. An
    // empty text clears the marks.
    void findText(const QString &text, bool backward = false, std::function<void(int active, int count)> done = {});
    void clearFind() { findText(QString()); }

    // The page's text as the reader sees it (its body's innerText).
    void pageText(std::function<void(const QString &)> then);

    // Runs script in the page, in the page's own script world or in world;
    // result receives what it returns. Nothing runs before the engine does.
    void runScript(const QString &script, std::function<void(const QVariant &)> result = {});
    void runScript(const QString &script, quint32 world, std::function<void(const QVariant &)> result);

    // Prints the page on the printer, which must live until printed().
    void print(QPrinter *printer);
    // Saves the page as a PDF file of the layout's page size and margins;
    // pdfSaved() tells when it is written.
    void saveAsPdf(const QString &filePath, const QPageLayout &layout);

    void back();
    void forward();
    void zoomIn();
    void zoomOut();
    void resetZoom();
    qreal zoomFactor() const;

    // Lets the page's full-screen requests (a video player's button) through:
    // fullScreenChanged() then tells the window to fill the screen or to
    // come back. Refused otherwise.
    void setFullScreenAllowed(bool allowed) { m_fullScreenAllowed = allowed; }
    bool isFullScreen() const { return m_fullScreen; }
    // Asks the page to leave full screen, as the player's button does.
    void exitFullScreen();
    // Pauses whatever the page plays.
    void pauseMedia();

    // Offers bridge, as the web channel's object "samples", to the pages
    // inside folder and to no other page, with the textbook's page script
    // (folder/content/runner/runner.js). Both live in a script world of their
    // own: the pages' own scripts do not see them.
    void setPageBridge(QObject *bridge, const QString &folder);
    // Whether the page shown now has the bridge.
    bool pageHasBridge() const { return m_bridgeOffered; }

    // The engine's profile shared by every view of the shell: kept in memory
    // only, with local pages denied the network.
    static QWebEngineProfile *profile();

    // Creates the engine's view with its first page (the requested one, else
    // a blank one). Windows with an HTML view must be prepared before they are
    // shown modally.
    void prepare();

    // Prepares every HTML view of the program: in the idle time after the
    // start screen has been painted, and before a window is shown.
    static void prepareAll();

Q_SIGNALS:
    // navigate() was asked for the page.
    void requested(const QUrl &url);
    // A page finished loading, successfully or not.
    void loadFinished(bool ok);
    // The page entered (on) or left full screen.
    void fullScreenChanged(bool on);
    // The view went to another address (also within the page).
    void urlChanged(const QUrl &url);
    // The page was scrolled to y CSS pixels from its top.
    void scrolled(int y);
    // A find in the page: the active match (from 1) of count; 0 of 0 when
    // none was found.
    void found(int active, int count);
    // print() is done: the page went to the printer, or it failed.
    void printed(bool ok);
    // saveAsPdf() is done.
    void pdfSaved(const QString &filePath, bool ok);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Creates the engine's view now; navigate() and showing do it on demand.
    QWebEngineView *view();
    void watchChildren(QObject *object);
    void setZoom(qreal factor);
    void offerBridge(const QUrl &url);

    QWebEngineView *m_view = nullptr;
    QPointer<QWidget> m_tabBefore; // the control that Tab leaves for the view
    QUrl m_requested;
    int m_pendingScroll = 0; // for the requested page, once it has loaded
    int m_scrollY = 0;
    qreal m_zoom = 1.0;
    bool m_fullScreenAllowed = false;
    bool m_fullScreen = false;
    QWebChannel *m_channel = nullptr;
    QString m_bridgeFolder; // canonical, ending in "/"
    QString m_bridgeScript;
    bool m_bridgeOffered = false;
};

} // namespace shell
