// What a run from a page's button costs: a 20-line sample compiled with Free
// Pascal and run through the runner the button uses, from the click's call to
// the result (median and worst of the runs, after one warm-up that compiles
// the textbook's unit); and, with --memory, the textbook's memory with a page
// open whose bridge has run a sample: the shell's own process and the HTML
// engine's processes it started. Prints figures and judges nothing; bench/run
// compares them with their aims.
#include "shell/Book.h"
#include "shell/HtmlView.h"
#include "shell/SampleBridge.h"
#include "shell/SampleRunner.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString Program = QStringLiteral("program sample;\n{$mode delphi}{$H+}\nuses SysUtils, Classes, vclstub;\n"
                                       "{@CODE@}\n");
// Twenty lines, as a page's longer samples are: a routine, a loop, a branch, output.
const QString Sample = QStringLiteral("function IsPrime(N: Integer): Boolean;\n"
                                      "var\n"
                                      "  D: Integer;\n"
                                      "begin\n"
                                      "  Result := N > 1;\n"
                                      "  D := 2;\n"
                                      "  while Result and (D * D <= N) do\n"
                                      "  begin\n"
                                      "    Result := N mod D <> 0;\n"
                                      "    Inc(D);\n"
                                      "  end;\n"
                                      "end;\n"
                                      "\n"
                                      "var\n"
                                      "  I, Count: Integer;\n"
                                      "begin\n"
                                      "  Count := 0;\n"
                                      "  for I := 1 to 1000 do\n"
                                      "    if IsPrime(I) then Inc(Count);\n"
                                      "  WriteLn('Жай сандар: ', Count);\n"
                                      "end.");

// Kilobytes of a /proc status field ("VmHWM:", "VmRSS:") of a process.
long statusKb(const QString &pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// The resident memory of every process this one started, and theirs.
long childrenKb(const QString &parent)
{
    long total = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == parent.toLatin1())
            total += statusKb(pid, "VmRSS:") + childrenKb(pid);
    }
    return total;
}

int measureMemory(const QString &folder)
{
    shell::HtmlView view;
    auto *bridge = new shell::SampleBridge(folder, &view);
    view.setPageBridge(bridge, folder);
    view.resize(548, 444);
    view.show();
    QEventLoop loop;
    QObject::connect(bridge, &shell::SampleBridge::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    // The page's own button, pressed as a student presses it, once the page is ready.
    QObject::connect(&view, &shell::HtmlView::loadFinished, &view, [&view] {
        QTimer::singleShot(1000, &view, [&view] {
            view.runScript(QStringLiteral("document.querySelector('button.sample-run').click()"));
        });
    });
    view.navigate(folder + QStringLiteral("/content/3/27.htm"));
    loop.exec();
    const QString self = QString::number(QCoreApplication::applicationPid());
    const long own = statusKb(self, "VmHWM:");
    const long engine = childrenKb(self);
    std::printf("memory with the bridge open  shell %.1f MB   engine %.1f MB   total %.1f MB\n", own / 1024.0,
                engine / 1024.0, (own + engine) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The engine as the shell starts it (its sandbox off only as root).
    shell::prepareProcess();
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_samples <textbook folder> [runs | --memory]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (argc > 2 && qstrcmp(argv[2], "--memory") == 0)
        return measureMemory(folder);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const QString runnerFolder = folder + QStringLiteral("/content/runner/");
    shell::SampleRunner runner(runnerFolder + QStringLiteral("vclstub.pas"),
                               runnerFolder + QStringLiteral("explanations.txt"));
    if (!runner.hasCompiler()) {
        std::fprintf(stderr, "fpc not found: install Debian's fp-compiler\n");
        return 1;
    }
    std::vector<double> times;
    shell::SampleResult last;
    for (int run = 0; run <= runs; ++run) {
        QEventLoop loop;
        QObject::connect(&runner, &shell::SampleRunner::finished, &loop, [&](int, const shell::SampleResult &result) {
            last = result;
            loop.quit();
        });
        QElapsedTimer clock;
        clock.start();
        runner.start(Program, Sample, {});
        loop.exec();
        if (run > 0) // the first run also compiles the textbook's unit
            times.push_back(clock.nsecsElapsed() / 1e6);
        if (last.outcome != shell::SampleResult::Outcome::Finished) {
            std::fprintf(stderr, "the sample did not run: %s\n", qPrintable(last.summary));
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("sample runs benchmark, %d runs of a 20-line sample, output %s\n", runs, qPrintable(last.output));
    std::printf("compile and run  median %8.1f ms   worst %8.1f ms   best %8.1f ms\n", times[times.size() / 2],
                times.back(), times.front());
    return 0;
}
