// Ending the process at once, as the close pictures and some example windows
// do: no close query, no confirmation, no further event handling.
#pragma once

#include <functional>

namespace common {

// Ends the process immediately with exit code 0.
[[noreturn]] void endProcessNow();

// Replaces what endProcessNow() does; a test installs a handler that records
// the request and throws, so the handler under test stops as the process would.
void setProcessEnder(std::function<void()> ender);

// Thrown by a test's ender; never reported as an error.
struct ProcessEnded { };

} // namespace common
