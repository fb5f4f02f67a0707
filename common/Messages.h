// Message boxes and the default error report that every program shares: the
// title rule for message boxes, the plain "OK" box, and the report shown when
// an exception escapes an event handler.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

#include <exception>
#include <utility>

namespace common {

// An error meant for the student's eyes: conversions and file reading throw it
// and the default error report shows its message.
class Error : public std::exception
{
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) { }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The title a program gets when it sets none: its file name without the folder,
// cut at the first ".", every letter after the first in lower case.
QString titleFromProgramPath(const QString &path);

// The program's title: the one set with setProgramTitle(), else the rule above
// applied to the running executable.
QString programTitle();
void setProgramTitle(const QString &title);

// A modal box centred on the screen with the text, no icon and one "OK" button,
// titled with the program's title. Returns when the student closes it.
void showMessage(const QString &text);

// The same box, placed beside keepVisible's window instead of over it, so
// that the input the message speaks of stays in sight.
void showMessage(const QString &text, const QWidget *keepVisible);

// The default error report's text: the message, plus a full stop when its last
// character sorts after ".".
QString errorReportText(const QString &message);

// Shows the default error report (error icon, one OK button, program's title).
void reportError(const QString &message);

// Reports the exception being handled; call it only inside a catch block.
void reportCurrentException();

// Runs a handler; an exception escaping it is reported and the caller goes on.
// Used for creation handlers, whose window must be shown even when they fail.
template<typename Handler>
void guarded(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportCurrentException();
    }
}

// Wraps a member handler for connect(): the handler runs guarded, so no
// exception ever unwinds through Qt's signal and event code (built without
// exception support). Report and carry on, as the default error report does.
//   connect(Button1, &QPushButton::clicked, this, common::handler(this, &Form::Button1Click));
template<typename Receiver, typename... Args>
auto handler(Receiver *receiver, void (Receiver::*method)(Args...))
{
    return [receiver, method](Args... args) { guarded([&] { (receiver->*method)(args...); }); };
}

} // namespace common
