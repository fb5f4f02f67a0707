// Starting the example programs and the quiz runner: each runs on its own,
// with its window shown; the shell does not wait for it.
#pragma once

#include <QStringList>

namespace shell {

// Starts the program file with the arguments, without a shell, in the current
// working folder. When it cannot be started (missing, not executable), tells
// the student so in a message box naming it, and returns false.
bool startProgram(const QString &program, const QStringList &arguments = {});

} // namespace shell
