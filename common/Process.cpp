#include "Process.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace common {

namespace {
std::function<void()> &ender()
{
    static std::function<void()> handler;
    return handler;
}
} // namespace

void endProcessNow()
{
    if (ender())
        ender()();
    std::fflush(nullptr);
    std::_Exit(0);
}

void setProcessEnder(std::function<void()> handler)
{
    ender() = std::move(handler);
}

} // namespace common
