#include "common/Messages.h"

#include "common/Process.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

namespace common {

namespace {
QString &storedTitle()
{
    static QString title;
    return title;
}

// Moves the box below the window, else above it, else beside it, so
// that it covers none of it; where none fits the box stays centred.
void placeBeside(QMessageBox &box, const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    box.adjustSize();
    // The box's title bar and frame are not known before it is shown.
    const QMargins frame(8, 32, 8, 8);
    const QSize outer = box.size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QRect around = window->frameGeometry().marginsAdded({8, 8, 8, 8});
    const int centreLeft = around.center().x() - outer.width() / 2;
    const int centreTop = around.center().y() - outer.height() / 2;
    const QPoint places[] = {
        {centreLeft, around.bottom() + 1},
        {centreLeft, around.top() - outer.height()},
        {around.right() + 1, centreTop},
        {around.left() - outer.width(), centreTop},
    };
    for (QPoint place : places) {
        QRect candidate(place, outer);
        // Slide along the edge it shares with the window to stay on screen.
        const int lastLeft = std::max(area.left(), area.right() + 1 - outer.width());
        const int lastTop = std::max(area.top(), area.bottom() + 1 - outer.height());
        candidate.moveTo(std::clamp(candidate.left(), area.left(), lastLeft),
                         std::clamp(candidate.top(), area.top(), lastTop));
        if (area.contains(candidate) && !candidate.intersects(around)) {
            box.move(candidate.topLeft());
            return;
        }
    }
}

void showBox(QMessageBox::Icon icon, const QString &text, const QWidget *keepVisible = nullptr)
{
    QMessageBox box(icon, programTitle(), text, QMessageBox::Ok);
    // Messages often echo what the student typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    if (keepVisible && keepVisible->isVisible())
        placeBeside(box, keepVisible->window());
    box.exec();
}
} // namespace

QString titleFromProgramPath(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString programTitle()
{
    if (!storedTitle().isEmpty())
        return storedTitle();
    return titleFromProgramPath(QCoreApplication::applicationFilePath());
}

void setProgramTitle(const QString &title)
{
    storedTitle() = title;
}

void showMessage(const QString &text)
{
    showBox(QMessageBox::NoIcon, text);
}

void showMessage(const QString &text, const QWidget *keepVisible)
{
    showBox(QMessageBox::NoIcon, text, keepVisible);
}

QString errorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void reportError(const QString &message)
{
    showBox(QMessageBox::Critical, errorReportText(message));
}

void reportCurrentException()
{
    try {
        throw;
    } catch (const ProcessEnded &) {
        // A test stood in for ending the process: nothing to report.
    } catch (const Error &error) {
        reportError(error.message());
    } catch (const std::exception &error) {
        reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(QCoreApplication::translate("common", "Unknown error"));
    }
}

} // namespace common
