// The video lesson window: the video page in an HTML view, beside the
// textbook. It belongs to the textbook window, so the textbook, shown modally,
// leaves it usable; the player's full-screen button fills the screen with it.
#pragma once

#include <QWidget>

class QShortcut;

namespace shell {

class HtmlView;

class VideoWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VideoWindow)

public:
    // parent: the window the lesson is watched beside (the textbook window).
    explicit VideoWindow(QWidget *parent = nullptr);
    ~VideoWindow() override;

    // Shows the window (the same one each time) and the lesson page at path.
    void showLesson(const QString &pagePath);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setFullScreen(bool on);

    HtmlView *WebBrowser1;
    QShortcut *m_closeOnEscape;
    QShortcut *m_leaveFullScreen;
};

} // namespace shell
