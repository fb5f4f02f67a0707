// Root reads and writes every file whatever its permissions, so a test of a
// folder without write access or a file without read access means nothing
// as root. Such a test runs itself again as the ordinary user nobody.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace testsupport {

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

struct ChildRun {
    // Always true: a missing setpriv fails the run (passed stays false, the
    // output says why) instead of letting a caller skip the test.
    bool started = false;
    bool passed = false;
    QByteArray output;
};

// The environment of a run as nobody: a home and temporary folder of its
// own, offscreen, and no leak search (root's run of the same code does that;
// the suppression file may lie where nobody cannot read it).
inline QProcessEnvironment ordinaryUserEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("TMPDIR"), home);
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("LSAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    return environment;
}

// Starts the program as nobody through setpriv, output and errors together.
inline void startAsOrdinaryUser(QProcess &child, const QString &setpriv, const QString &program,
                                const QStringList &arguments)
{
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                     QStringLiteral("--clear-groups"), QStringLiteral("--"), program}
                             + arguments);
}

// Runs one test function of this test program again as nobody (setpriv from
// util-linux): a copy of the program in a folder that user can reach (the
// build folder may be private), with a home and temporary folder of its own.
inline ChildRun rerunAsOrdinaryUser(const char *testFunction)
{
    ChildRun run;
    run.started = true;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        run.output = "setpriv (util-linux) is needed to run this as an ordinary user";
        return run;
    }
    QTemporaryDir shared;
    const QFileDevice::Permissions reachable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QString program = shared.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const QString home = shared.filePath(QStringLiteral("home"));
    if (!shared.isValid() || !QFile::setPermissions(shared.path(), reachable)
        || !QFile::copy(QCoreApplication::applicationFilePath(), program) || !QDir().mkdir(home)
        || !QFile::setPermissions(home, reachable | QFileDevice::WriteOther)) {
        run.output = "could not prepare a folder for the ordinary user";
        return run;
    }
    QProcess child;
    child.setProcessEnvironment(ordinaryUserEnvironment(home));
    startAsOrdinaryUser(child, setpriv, program, {QString::fromLatin1(testFunction)});
    child.waitForFinished(300'000);
    run.output = child.readAll();
    // The function really ran, and passed.
    const QByteArray passLine = QByteArray("::") + testFunction + "()";
    bool ran = false;
    for (const QByteArray &line : run.output.split('\n'))
        ran = ran || (line.startsWith("PASS   : ") && line.trimmed().endsWith(passLine));
    run.passed = ran && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return run;
}

} // namespace testsupport
