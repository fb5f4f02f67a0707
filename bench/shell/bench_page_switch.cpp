// Page switching in the textbook window: the time from a click on a topic in
// the contents tree to the HTML view's load finished, for every topic with a
// page, over several rounds. The windows are the shell's own, over the built
// textbook folder. Run under a display (bench/run starts one):
//   bench_page_switch TEXTBOOK_FOLDER [ROUNDS]
// Prints figures; the aim is a switch under 100 ms.
#include "common/Application.h"
#include "shell/Book.h"
#include "shell/HtmlView.h"
#include "shell/Pages.h"
#include "shell/TextbookWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Milliseconds until the view reports a load finished; negative on a timeout.
double waitForLoad(shell::HtmlView *view, const QElapsedTimer &clock)
{
    QEventLoop loop;
    bool finished = false;
    const auto connection = QObject::connect(view, &shell::HtmlView::loadFinished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return finished ? double(clock.nsecsElapsed()) / 1e6 : -1.0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
} // namespace

int main(int argc, char **argv)
{
    shell::prepareProcess();
    common::Application app(argc, argv, common::Application::Look::Themed);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_page_switch TEXTBOOK_FOLDER [ROUNDS]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QDir::setCurrent(folder);

    shell::Book book(folder, shell::linkedPageWindows());
    shell::TextbookWindow *form = book.textbookWindow();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;
    auto *tree = form->findChild<QTreeWidget *>(QStringLiteral("TntTreeView1"));
    auto *view = form->findChild<shell::HtmlView *>(QStringLiteral("WebBrowser1"));

    // The engine starts as it does after the start screen: a blank page.
    QElapsedTimer clock;
    clock.start();
    view->prepare();
    const double engineStart = waitForLoad(view, clock);

    std::vector<double> firstVisits;
    std::vector<double> revisits;
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        // Depth-first order: a branch is opened by its own node before its
        // children are clicked.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem *node = *it;
            tree->scrollToItem(node);
            QCoreApplication::processEvents();
            const QRect place = tree->visualItemRect(node);
            const QUrl before = view->requestedUrl();
            clock.start();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(place.left() + 10, place.center().y()));
            if (tree->currentItem() != node) {
                ++failures;
                continue;
            }
            if (view->requestedUrl() == before)
                continue; // a topic without a page of its own
            const double ms = waitForLoad(view, clock);
            if (ms < 0)
                ++failures;
            else
                (round == 0 ? firstVisits : revisits).push_back(ms);
            // Let the queued branch opening and the page's painting settle.
            QTest::qWait(50);
        }
    }
    if (firstVisits.empty() || failures > 0) {
        std::fprintf(stderr, "page switch: %d clicks failed or timed out\n", failures);
        return 1;
    }

    std::vector<double> all = firstVisits;
    all.insert(all.end(), revisits.begin(), revisits.end());
    std::printf("page switch benchmark, %zu pages, %d rounds, platform %s\n", firstVisits.size(), rounds,
                qPrintable(QGuiApplication::platformName()));
    std::printf("engine start, blank page      %8.1f ms\n", engineStart);
    std::printf("first page after the start    %8.1f ms\n", firstVisits.front());
    std::printf("first visits    min %7.1f ms  median %7.1f ms  max %7.1f ms\n",
                *std::min_element(firstVisits.begin(), firstVisits.end()), median(firstVisits),
                *std::max_element(firstVisits.begin(), firstVisits.end()));
    if (!revisits.empty())
        std::printf("later visits    min %7.1f ms  median %7.1f ms  max %7.1f ms\n",
                    *std::min_element(revisits.begin(), revisits.end()), median(revisits),
                    *std::max_element(revisits.begin(), revisits.end()));
    std::printf("all switches    min %7.1f ms  median %7.1f ms  max %7.1f ms  (%zu)\n",
                *std::min_element(all.begin(), all.end()), median(all), *std::max_element(all.begin(), all.end()),
                all.size());
    return 0;
}
