#include "common/Process.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace common {

namespace {
std::function<void()> &ender()
{
    static std::function<void()> handler;
    return handler;
}

struct EndingTask
{
    QPointer<QObject> context;
    std::function<void()> task;
};

std::vector<EndingTask> &endingTasks()
{
    static std::vector<EndingTask> tasks;
    return tasks;
}

bool runningTasks = false;

void runTasksAtExit()
{
    // exit() from deep inside Qt (the window system's connection broke at
    // logout) still writes down what the tasks keep.
    runEndingTasks();
}

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}
#endif
} // namespace

void runEndingTasks()
{
    if (runningTasks)
        return;
    runningTasks = true;
    // A copy: a task may register or drop others while it runs.
    const std::vector<EndingTask> tasks = endingTasks();
    for (const EndingTask &entry : tasks)
        if (entry.context)
            entry.task();
    runningTasks = false;
}

void onEnding(QObject *context, std::function<void()> task)
{
    static const bool hooked = [] {
        // The list is made first, so that it outlives the exit-time run.
        endingTasks();
        std::atexit(runTasksAtExit);
        return true;
    }();
    (void)hooked;
    auto &tasks = endingTasks();
    // Drop entries whose context is gone, so that the list never grows stale.
    std::erase_if(tasks, [](const EndingTask &entry) { return entry.context.isNull(); });
    tasks.push_back({context, std::move(task)});
}

void watchTerminationSignals()
{
    auto *app = QCoreApplication::instance();
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, &runEndingTasks);
    if (auto *gui = qobject_cast<QGuiApplication *>(app))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, app, [](QSessionManager &) { runEndingTasks(); });
#ifdef Q_OS_UNIX
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        runEndingTasks();
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
#endif
}

void endProcessNow()
{
    runEndingTasks();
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
