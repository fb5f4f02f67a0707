/*
 * Starts a program detached from the shell and reports failure in a message box.
 */
#include "shell/Launcher.h"

#include "common/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace shell {

bool startProgram(const QString &program, const QStringList &arguments)
{
    const QFileInfo file(program);
    // A folder may carry the execute bit too, hence isFile(); the absolute path keeps a bare name
    // from being searched for in PATH.
    const bool started = file.isFile() && file.isExecutable()
                         && QProcess::startDetached(file.absoluteFilePath(), arguments, QDir::currentPath());
    if (!started)
        common::showMessage(QObject::tr("Бағдарламаны іске қосу мүмкін болмады:\n%1")
                                .arg(QDir::toNativeSeparators(program)));
    return started;
}

} // namespace shell
