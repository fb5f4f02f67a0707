// The cost of the plotter's tick: the four curves' points, their pixels on
// the drawing area, and the repaint that shows them. Runs headless unless a
// platform is chosen; prints figures, judges nothing. The aim is under 2 ms a
// tick with one repaint per tick.
#include "examples/curves/Curves.h"
#include "examples/curves/PlotWindow.h"

#include "common/Application.h"
#include "common/DrawingArea.h"
#include "tests/support/PaintCounter.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {
struct Figures {
    double median;
    double mean;
    double best;
};

// Milliseconds per run of the job, over the given number of runs.
Figures measure(int runs, const std::function<void()> &job)
{
    std::vector<double> times;
    times.reserve(std::size_t(runs));
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.start();
        job();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double time : times)
        sum += time;
    return {times[times.size() / 2], sum / double(times.size()), times.front()};
}

void print(const char *what, const Figures &figures)
{
    std::printf("%-34s median %7.3f ms   mean %7.3f ms   best %7.3f ms\n", what, figures.median, figures.mean,
                figures.best);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int ticks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    common::Application app(argc, argv);

    curves::PlotWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto *area = form.findChild<common::DrawingArea *>(QStringLiteral("PaintBox1"));
    // The axes, and the timers started; the benchmark ticks by itself.
    form.SpeedButton1Click();
    for (QTimer *timer : form.findChildren<QTimer *>())
        timer->stop();
    QCoreApplication::processEvents();

    std::printf("curves benchmark, %d ticks, platform %s\n", ticks, qPrintable(QGuiApplication::platformName()));
    print("spiral points", measure(ticks, [] { (void)curves::spiral(); }));
    print("sine wave points", measure(ticks, [] { (void)curves::sineWave(); }));
    print("rose points", measure(ticks, [] { (void)curves::rose(); }));
    print("parabola points", measure(ticks, [] { (void)curves::parabola(); }));
    print("four curves plotted, no repaint", measure(ticks, [&] {
              form.Timer1Timer();
              form.Timer2Timer();
              form.Timer3Timer();
              form.Timer4Timer();
          }));
    QCoreApplication::processEvents();

    testsupport::PaintCounter paints(area);
    print("one tick: plot and repaint", measure(ticks, [&] {
              form.Timer1Timer();
              form.Timer2Timer();
              form.Timer3Timer();
              form.Timer4Timer();
              QCoreApplication::processEvents();
          }));
    std::printf("repaints of the drawing area per tick: %.2f\n", double(paints.count) / ticks);
    return 0;
}
