#include "shell/VideoWindow.h"

#include "common/Window.h"
#include "shell/HtmlView.h"

#include <QHideEvent>
#include <QKeySequence>
#include <QShortcut>

namespace shell {

namespace {
constexpr QSize ClientSize(631, 344);
}

VideoWindow::VideoWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("       Бейне сабақ - Delphi ортасында жұмыс негізі "));
    common::setupWindow(this, common::Border::Tool, ClientSize);
    common::centreOnFirstShow(this);

    WebBrowser1 = new HtmlView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(rect());
    WebBrowser1->setAccessibleName(QStringLiteral("Бейне сабақ"));
    WebBrowser1->setFullScreenAllowed(true);
    connect(WebBrowser1, &HtmlView::fullScreenChanged, this, &VideoWindow::setFullScreen);

    // Esc closes the window; in full screen it leaves full screen first, as
    // the player's button does.
    m_closeOnEscape = common::closeOnEscape(this);
    m_leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_leaveFullScreen->setEnabled(false);
    connect(m_leaveFullScreen, &QShortcut::activated, WebBrowser1, &HtmlView::exitFullScreen);
}

VideoWindow::~VideoWindow() = default;

void VideoWindow::showLesson(const QString &pagePath)
{
    show();
    raise();
    activateWindow();
    WebBrowser1->navigate(pagePath);
}

void VideoWindow::setFullScreen(bool on)
{
    m_closeOnEscape->setEnabled(!on);
    m_leaveFullScreen->setEnabled(on);
    if (on) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    } else {
        // Not showNormal(): a window closed in full screen stays closed.
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setFixedSize(ClientSize);
    }
}

void VideoWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    WebBrowser1->setGeometry(rect());
}

void VideoWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A closed window is out of sight: the lesson must not go on playing
    // there, nor keep the screen when it opens again.
    if (!event->spontaneous()) {
        WebBrowser1->exitFullScreen();
        WebBrowser1->pauseMedia();
    }
}

} // namespace shell
