// Ending the process: at once, as the close pictures and some example windows
// do (no close query, no confirmation, no further event handling), and what
// must still be written down on every way out.
#pragma once

#include <functional>

class QObject;

namespace common {

// Ends the process immediately with exit code 0, after the ending tasks.
[[noreturn]] void endProcessNow();

// Replaces what endProcessNow() does; a test installs a handler that records
// the request and throws, so the handler under test stops as the process would.
void setProcessEnder(std::function<void()> ender);

// Thrown by a test's ender; never reported as an error.
struct ProcessEnded { };

// A task that runs however the program ends: endProcessNow(), the event loop's
// end, the session's end (logout), SIGTERM, SIGHUP or SIGINT (the program
// then quits as if its main window had closed), or exit() after the window
// system went away. It is dropped with its context object.
void onEnding(QObject *context, std::function<void()> task);

// Runs the ending tasks now (each at most once per ending).
void runEndingTasks();

// Turns the termination signals into a normal quit that runs the ending
// tasks; the application object calls it once.
void watchTerminationSignals();

} // namespace common
