// The content check's second half: every sample the pages offer to run goes
// through the very runner the page's button uses (its wrapping, unit, limits),
// with the page's own code. Where the page states what the sample prints, the
// output must be that; every other sample must run to its end (or, when it
// reads input and is given none, stop with a run error, not hang or crash).
//   run_samples <textbook folder> [page#n ...]
#include "shell/SampleLibrary.h"
#include "shell/SampleRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

namespace {

// Blanks at line ends are not visible on a page, so they are not compared.
QString visible(const QString &output)
{
    QStringList lines = output.trimmed().split(u'\n');
    for (QString &line : lines) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
    }
    return lines.join(u'\n');
}

// The least number of theory and practice samples the pages must offer to run.
constexpr int LeastRunnable = 40;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        out << "usage: run_samples <textbook folder> [page#n ...]\n";
        return 2;
    }
    const QString folder = arguments.first() + QStringLiteral("/content/runner/");
    shell::SampleLibrary library;
    if (!library.load(folder + QStringLiteral("samples.json")) || library.samples().isEmpty()) {
        out << folder << "samples.json: missing or empty\n";
        return 1;
    }
    shell::SampleRunner runner(folder + QStringLiteral("vclstub.pas"), folder + QStringLiteral("explanations.txt"));
    if (!runner.hasCompiler()) {
        out << "fpc not found: install Debian's fp-compiler\n";
        return 1;
    }
    QList<const shell::SampleDefinition *> chosen;
    for (const shell::SampleDefinition &sample : library.samples()) {
        const QString name = sample.page + u'#' + QString::number(sample.number);
        if (arguments.size() == 1 || arguments.contains(name))
            chosen.append(&sample);
    }

    QStringList problems;
    int compared = 0;
    int pageSamples = 0;
    qsizetype next = 0;
    QElapsedTimer clock;
    clock.start();
    auto startNext = [&] {
        if (next == chosen.size()) {
            app.quit();
            return;
        }
        const shell::SampleDefinition *sample = chosen.at(next);
        runner.start(sample->program, sample->code, {});
    };
    QObject::connect(&runner, &shell::SampleRunner::finished, &app, [&](int, const shell::SampleResult &result) {
        const shell::SampleDefinition &sample = *chosen.at(next++);
        const QString name = sample.page + u'#' + QString::number(sample.number);
        using Outcome = shell::SampleResult::Outcome;
        QString problem;
        QString said;
        for (const shell::SampleMessage &message : result.messages)
            said += QStringLiteral("\n    %1: %2").arg(message.line).arg(message.message);
        if (sample.expected) {
            ++compared;
            if (result.outcome != Outcome::Finished || visible(result.output) != *sample.expected)
                problem = QStringLiteral("%1: prints\n    %2\n  but the page says\n    %3\n  (%4)%5")
                              .arg(name, visible(result.output), *sample.expected, result.summary, said);
        } else if (result.outcome != Outcome::Finished && !(sample.readsInput && result.outcome == Outcome::RunError)) {
            problem = QStringLiteral("%1: %2%3\n    output: %4")
                          .arg(name, result.summary, said, result.output.left(300));
        }
        if (problem.isEmpty() && !sample.page.startsWith(u"teacher/"))
            ++pageSamples;
        if (!problem.isEmpty()) {
            problems.append(problem);
            out << problem << '\n';
            out.flush();
        }
        startNext();
    });
    if (!chosen.isEmpty()) {
        startNext();
        app.exec();
    }

    const QString summary = QStringLiteral(
                                "%1 samples run through the page's runner in %2 s: %3 compared with the page, "
                                "%4 of the theory and practice pages run")
                                .arg(chosen.size())
                                .arg(clock.elapsed() / 1000)
                                .arg(compared)
                                .arg(pageSamples);
    if (arguments.size() == 1 && pageSamples < LeastRunnable)
        problems.append(
            QStringLiteral("fewer than %1 samples of the theory and practice pages run").arg(LeastRunnable));
    if (!problems.isEmpty()) {
        out << "sample run FAILED: " << problems.size() << " problems; " << summary << '\n';
        return 1;
    }
    out << "sample run passed: " << summary << '\n';
    return 0;
}
