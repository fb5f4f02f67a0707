// Benchmark of loading a quiz file: generated quizzes of 25,000 to 100,000
// questions are read and checked by the runner's loader, beside the time
// `wc -l` needs to read the same file, with the loader's memory beside the
// file's size. Prints figures; checks nothing.
//
//   quiz_bench [QUESTIONS...]   default: 25000 50000 100000
//   quiz_bench --load FILE      one load in this process (used by the above)
#include "quiz/QuizFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kRuns = 5;

// The process's peak resident memory so far (VmHWM), in kilobytes.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Kazakh UTF-8 lines of the lengths a teacher writes.
QByteArray generatedQuiz(int questions)
{
    static const char *const words[] = {"Delphi", "ортасында", "компонент", "қасиеті", "оқиғасы", "батырма",
                                        "форманың", "массивтің", "жолдың", "циклдің", "функция", "процедура",
                                        "мәзір", "файлды", "сұхбат", "терезесі", "Canvas", "әдісі"};
    constexpr int wordCount = int(std::size(words));
    quint32 state = 2024;
    auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 16) % quint32(range));
    };
    auto phrase = [&](int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += QByteArray(words[next(wordCount)]) + ' ';
        return text;
    };
    QByteArray bytes = "Жүктеу сынағы\nӨте жақсы\n90\nЖақсы\n70\nОрташа\n50\nНашар\n0\n";
    bytes.reserve(qsizetype(questions) * 260);
    for (int q = 0; q < questions; ++q) {
        bytes += QByteArray::number(q + 1) + ". " + phrase(4 + next(3)) + "қайсы?\n";
        const int right = next(3);
        for (int a = 0; a < 3; ++a)
            bytes += phrase(1 + next(3)) + '\n' + (a == right ? "1\n" : "0\n");
    }
    return bytes;
}

int loadOnce(const QString &path)
{
    const long before = peakKilobytes();
    QElapsedTimer timer;
    timer.start();
    const quiz::LoadResult loaded = quiz::loadQuizFile(path);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const long grown = peakKilobytes() - before;
    if (!loaded.readable || !loaded.parsed.ok())
        return 1;
    std::printf("%.3f %ld %lld\n", ms, grown, static_cast<long long>(loaded.parsed.quiz.questionCount()));
    return 0;
}

double wcMilliseconds(const QString &path)
{
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        QProcess wc;
        QElapsedTimer timer;
        timer.start();
        wc.start(QStringLiteral("wc"), {QStringLiteral("-l"), path});
        wc.waitForFinished(-1);
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 2 && arguments.first() == QStringLiteral("--load"))
        return loadOnce(arguments.at(1));

    QList<int> sizes;
    for (const QString &argument : arguments)
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {25000, 50000, 100000};

    QTemporaryDir dir;
    QTextStream out(stdout);
    out << "questions  file MB   wc -l ms  load ms  load/wc  peak MB  peak/file\n";
    for (const int questions : sizes) {
        const QString path = dir.filePath(QStringLiteral("quiz-%1.txt").arg(questions));
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return 1;
            file.write(generatedQuiz(questions));
        }
        const double fileMb = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
        const double wcMs = wcMilliseconds(path);

        double loadMs = 1e300;
        long peakKb = 0;
        for (int run = 0; run < kRuns; ++run) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), path});
            child.waitForFinished(-1);
            const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
            if (child.exitCode() != 0 || figures.size() != 3 || figures.at(2).toInt() != questions) {
                out << "loading " << path << " failed\n";
                return 1;
            }
            loadMs = std::min(loadMs, figures.at(0).toDouble());
            peakKb = std::max(peakKb, figures.at(1).toLong());
        }
        const double peakMb = double(peakKb) / 1024.0;
        out << qSetFieldWidth(9) << questions << qSetFieldWidth(0) << "  " << Qt::fixed << qSetRealNumberPrecision(1)
            << qSetFieldWidth(7) << fileMb << qSetFieldWidth(11) << wcMs << qSetFieldWidth(9) << loadMs
            << qSetFieldWidth(9) << loadMs / wcMs << qSetFieldWidth(9) << peakMb << qSetFieldWidth(11)
            << peakMb / fileMb << qSetFieldWidth(0) << '\n';
        out.flush();
    }
    out << "Times: best of " << kRuns << " warm runs; wc -l as a whole process, the loader inside one "
        << "(file read whole, encoding check, every line split and every score converted). "
        << "Peak: growth of the loading process. Aims: load/wc within 5, peak/file within 3.\n";
    return 0;
}
