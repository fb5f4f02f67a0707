// Small helpers for driving a window under test as a student would.
#pragma once

#include <QObject>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Types the text key by key. QTest::keyClicks() only takes Latin-1 letters;
// Kazakh ones arrive here as the text of each key press.
inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The window's control of that object name; a missing one ends the test run.
template<typename T>
T *control(const QObject *window, const char *name)
{
    auto *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("control %s is missing", name);
    return found;
}

} // namespace testsupport
