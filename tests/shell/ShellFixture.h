// A textbook laid out in temporary folders for the shell's window tests: the
// shell's own folder (pages, a stand-in quiz runner) and a separate working
// folder (examples that leave a marker when started), with the windows built
// as the program builds them.
#pragma once

#include "Book.h"
#include "common/Process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
