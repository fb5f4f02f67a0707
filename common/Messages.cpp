#include "Messages.h"

#include "Process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace common {

namespace {
QString &storedTitle()
{
    static QString title;
    return title;
}

void showBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, programTitle(), text, QMessageBox::Ok);
    // Messages often echo what the student typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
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
