// A textbook laid out in temporary folders for the shell's window tests: the
// shell's own folder (pages, a stand-in quiz runner) and a separate working
// folder (examples that leave a marker when started), with the windows built
// as the program builds them and opened as the program opens them.
#pragma once

#include "common/Process.h"
#include "common/Window.h"
#include "shell/Book.h"
#include "shell/Pages.h"
#include "shell/StartScreen.h"
#include "shell/TextbookWindow.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

class ShellFixture
{
public:
    // prepare runs before the windows are built, with the folder that holds
    // the per-user settings (empty at first).
    explicit ShellFixture(const std::function<void(const QString &configFolder)> &prepare = {})
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("shell/content/test"));
        root.mkpath(QStringLiteral("work/content/2"));
        root.mkpath(QStringLiteral("work/content/3"));
        programFolder = root.filePath(QStringLiteral("shell")) + u'/';
        workFolder = root.filePath(QStringLiteral("work"));
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(workFolder);
        // Each fixture reads and writes its own settings: no last page read.
        configFolder = root.filePath(QStringLiteral("config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configFolder);
        if (prepare)
            prepare(configFolder);
        common::setProcessEnder([this] {
            ++endRequests;
            throw common::ProcessEnded();
        });
        book = std::make_unique<shell::Book>(programFolder, shell::linkedPageWindows());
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

    // The columns of a window's control table: the control's name, its place
    // in the client area, its size (a width or height of 0: the label sizes
    // itself that way), its font (no family: none given) and the colour of
    // its text (invalid: none given).
    static void addControlColumns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("styles");
        QTest::addColumn<QColor>("colour");
    }

    // The current row of such a table against the control as the window
    // shows it; the client area lies at `client` in the window.
    static void checkControl(QWidget *window, QPoint client)
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(int, styles);
        QFETCH(QColor, colour);
        auto *widget = window->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->mapTo(window, QPoint()), place + client);
        QCOMPARE(widget->width(), size.width() > 0 ? size.width() : widget->sizeHint().width());
        QCOMPARE(widget->height(), size.height() > 0 ? size.height() : widget->sizeHint().height());
        if (!family.isEmpty()) {
            // The form's family, as the installed family it stands for.
            QCOMPARE(QFontInfo(widget->font()).family(), QFontInfo(QFont(family)).family());
            QCOMPARE(widget->font().pixelSize(), pixels);
            QCOMPARE(widget->font().bold(), bool(styles & common::Bold));
            QCOMPARE(widget->font().italic(), bool(styles & common::Italic));
        }
        if (colour.isValid() && widget->isVisible())
            QVERIFY2(showsColour(widget, colour), qPrintable(colour.name()));
    }

    // At least a few of the control's pixels show the colour: the text of a
    // label or button in its colour, as the student sees it.
    static bool showsColour(QWidget *widget, QColor colour)
    {
        const QImage image = widget->grab().toImage();
        int matching = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                matching += qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                          && qAbs(pixel.blue() - colour.blue()) < 40;
            }
        return matching >= 5;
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
    QString configFolder;
    int endRequests = 0;
    std::unique_ptr<shell::Book> book;

private:
    QTemporaryDir m_root;
    QString m_previousFolder;
};
