#include "common/Window.h"

#include <QEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace common {

namespace {
// The installed family a form's font name stands for: itself, else its first
// installed substitute. Qt resolves a missing family through fontconfig's
// fallback sort of every installed font, a few milliseconds per font at a
// window's first text; an installed family is found at once.
QString installedFamily(const QString &family)
{
    static const QStringList installed = QFontDatabase::families();
    for (const QString &candidate : QStringList{family} + QFont::substitutes(family)) {
        // The database's own spelling: a screen reader may read it out.
        const auto found = std::find_if(installed.cbegin(), installed.cend(), [&candidate](const QString &name) {
            return name.compare(candidate, Qt::CaseInsensitive) == 0;
        });
        if (found != installed.cend())
            return *found;
    }
    return family;
}
} // namespace

QFont pixelFont(const QString &family, int pixelHeight, int styles)
{
    QFont font(installedFamily(family));
    font.setPixelSize(pixelHeight);
    font.setBold(styles & Bold);
    font.setItalic(styles & Italic);
    return font;
}

QMargins nominalFrame(Border border)
{
    switch (border) {
    case Border::Sizeable:
        return {4, 30, 4, 4};
    case Border::Dialog:
        return {3, 26, 3, 3};
    case Border::Tool:
        return {3, 22, 3, 3};
    }
    return {};
}

QSize clientFromOuter(QSize outer, Border border)
{
    const QMargins frame = nominalFrame(border);
    return outer.shrunkBy(frame);
}

void setupWindow(QWidget *window, Border border, QSize clientSize)
{
    Qt::WindowFlags flags = Qt::Window;
    if (border != Border::Sizeable) {
        // A secondary tool window gets the window system's small title bar;
        // a program's own main window stays a normal window so that it keeps
        // its task-bar entry.
        flags = (border == Border::Tool && window->parentWidget()) ? Qt::Tool : Qt::Window;
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
               | Qt::WindowCloseButtonHint;
    }
    window->setWindowFlags(flags);
    if (border == Border::Sizeable)
        window->resize(clientSize);
    else
        window->setFixedSize(clientSize);
}

void setHint(QWidget *control, const QString &text)
{
    control->setToolTip(text);
    control->setToolTipDuration(2500);
}

namespace {
class CentreOnFirstShow : public QObject
{
public:
    explicit CentreOnFirstShow(QWidget *window) : QObject(window), m_window(window) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
            if (screen) {
                const QRect area = screen->geometry();
                const QSize outer = m_window->frameGeometry().size().expandedTo(m_window->size());
                const int left = std::max(0, area.left() + (area.width() - outer.width()) / 2);
                const int top = std::max(0, area.top() + (area.height() - outer.height()) / 2);
                m_window->move(left, top);
            }
            m_window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
};

class QuitWhenHidden : public QObject
{
public:
    QuitWhenHidden(QWidget *window, QEventLoop *loop) : m_window(window), m_loop(loop)
    {
        window->installEventFilter(this);
    }
    ~QuitWhenHidden() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Hide || event->type() == QEvent::Destroy))
            m_loop->quit();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QEventLoop *m_loop;
};
} // namespace

void centreOnFirstShow(QWidget *window)
{
    window->installEventFilter(new CentreOnFirstShow(window));
}

QShortcut *closeOnEscape(QWidget *window)
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    return escape;
}

void showModal(QWidget *window)
{
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QuitWhenHidden watch(window, &loop);
    window->show();
    window->raise();
    window->activateWindow();
    loop.exec(QEventLoop::DialogExec);
}

} // namespace common
