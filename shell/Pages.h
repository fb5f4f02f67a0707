// The page windows as the engine's side of the shell makes them: the textbook
// window with its video lesson window, and Help. Linked into the page
// windows' library, and directly into the tests and benchmarks that drive
// these windows.
#pragma once

#include "shell/PageWindows.h"

namespace shell {

// The factory of the page windows linked into this program.
PageWindowsFactory &linkedPageWindows();

} // namespace shell
