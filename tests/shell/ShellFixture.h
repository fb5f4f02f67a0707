// A textbook laid out in temporary folders for the shell's window tests: the
// shell's own folder (pages, a stand-in quiz runner) and a separate working
// folder (examples that leave a marker when started), with the windows built
// as the program builds them and opened as the program opens them.
#pragma once

#include "common/Process.h"
#include "shell/Book.h"
#include "shell/StartScreen.h"
#include "shell/TextbookWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

class ShellFixture
{
public:
    ShellFixture()
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("shell/content/test"));
        root.mkpath(QStringLiteral("work/content/2"));
        root.mkpath(QStringLiteral("work/content/3"));
        programFolder = root.filePath(QStringLiteral("shell")) + u'/';
        workFolder = root.filePath(QStringLiteral("work"));
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(workFolder);
        common::setProcessEnder([this] {
            ++endRequests;
            throw common::ProcessEnded();
        });
        book = std::make_unique<shell::Book>(programFolder);
    }

    ~ShellFixture()
    {
        book.reset();
        common::setProcessEnder(nullptr);
        QDir::setCurrent(m_previousFolder);
    }

    // A program that records its arguments in <path>.started when run.
    static void putMarkerProgram(const QString &path)
    {
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.started\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    // Runs steps while `modal` is shown as the program shows it: a click on
    // `opener` shows it application-modal and the steps run inside its modal
    // loop; the window is closed afterwards, whatever the steps checked.
    static void whileShownModally(QWidget *modal, QWidget *opener, const std::function<void()> &steps)
    {
        bool shown = false;
        bool done = false;
        QTimer::singleShot(0, modal, [&] {
            shown = QTest::qWaitFor(
                [&] {
                    return modal->isVisible() && modal->isActiveWindow()
                        && QApplication::activeModalWidget() == modal;
                },
                10000);
            if (shown)
                steps();
            modal->close();
            done = true;
        });
        QTest::mouseClick(opener, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY2(shown, qPrintable(modal->objectName() + QStringLiteral(" was not shown modally")));
    }

    // The start screen on the screen, then "Ашу": the steps run while the
    // textbook window is shown modally.
    void withTextbook(const std::function<void()> &steps)
    {
        book->startScreen()->show();
        QVERIFY(QTest::qWaitForWindowExposed(book->startScreen()));
        whileShownModally(book->textbookWindow(),
                          book->startScreen()->findChild<QToolButton *>(QStringLiteral("TntSpeedButton2")), steps);
    }

    // The controls the Tab key visits from `first` on, round the window's
    // focus chain, named by their objectName; a control's inner parts (a
    // view's viewport, the page's drawing area) count as the control.
    static QStringList tabOrder(QWidget *window, QWidget *first)
    {
        QStringList order{first->objectName()};
        QWidget *widget = first;
        while ((widget = widget->nextInFocusChain()) != first && order.size() < 50) {
            if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window) || !widget->isEnabled())
                continue;
            QString name;
            for (QWidget *part = widget; part && part != window; part = part->parentWidget())
                if (!part->objectName().isEmpty() && !part->objectName().startsWith(u"qt_"))
                    name = part->objectName();
            if (!name.isEmpty() && (order.isEmpty() || order.constLast() != name))
                order << name;
        }
        return order;
    }

    static QString startedWith(const QString &programPath)
    {
        QFile marker(programPath + QStringLiteral(".started"));
        if (!marker.open(QIODevice::ReadOnly))
            return QStringLiteral("<not started>");
        return QString::fromUtf8(marker.readAll()).trimmed();
    }

    QString programFolder;
    QString workFolder;
    int endRequests = 0;
    std::unique_ptr<shell::Book> book;

private:
    QTemporaryDir m_root;
    QString m_previousFolder;
};
