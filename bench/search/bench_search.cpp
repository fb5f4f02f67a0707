// What the book's search costs on the built textbook folder: building the
// index (done once, on the first search) and searching it, over several
// queries typed with and without the Kazakh letters. Prints figures and
// judges nothing; bench/run compares them with their aims.
#include "shell/SearchIndex.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_search <textbook folder> [rounds]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const QStringList queries = {QStringLiteral("массив"), QStringLiteral("казак"), QStringLiteral("цикл for"),
                                 QStringLiteral("қасиет оқиға"), QStringLiteral("button1click"),
                                 QStringLiteral("жоқсөз")};

    std::vector<double> builds;
    std::vector<double> searches;
    int pages = 0;
    qsizetype hits = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        const auto index = shell::search::Index::build(folder);
        builds.push_back(clock.nsecsElapsed() / 1e6);
        pages = index.size();
        for (const QString &query : queries) {
            clock.restart();
            hits += index.search(query).size();
            searches.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    std::printf("search benchmark, %d pages, %d rounds, %lld hits\n", pages, rounds, static_cast<long long>(hits));
    std::printf("index build  median %8.2f ms   best %8.2f ms\n", median(builds),
                *std::min_element(builds.begin(), builds.end()));
    std::printf("one search   median %8.2f ms   worst %8.2f ms\n", median(searches),
                *std::max_element(searches.begin(), searches.end()));
    return pages > 0 ? 0 : 1;
}
