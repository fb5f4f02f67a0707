// The teacher's summary of a large results folder: 10,000 result files (a
// school's year of attempts at a 33-question quiz) read, checked and summed
// up into the CSV, as "Test.exe --summary DIR" does. Prints the best and the
// median of the runs after one warm-up, against the aim of 1 s.
//   summary_bench [FILES] [RUNS]      default 10000 5
#include "quiz/ResultFile.h"
#include "quiz/Summary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimeZone>

#include <algorithm>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int files = arguments.value(1, QStringLiteral("10000")).toInt();
    const int runs = std::max(1, arguments.value(2, QStringLiteral("5")).toInt());
    QTextStream out(stdout);

    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    for (int i = 0; i < files; ++i) {
        quiz::Attempt attempt;
        attempt.name = QStringLiteral("Оқушы №%1").arg(i);
        attempt.group = QStringLiteral("%1 Ә").arg(5 + i % 7);
        attempt.computer = QStringLiteral("lab-%1").arg(i % 25);
        attempt.started = QDateTime(QDate(2026, 9, 1).addDays(i % 200), QTime(9, 0), QTimeZone(6 * 3600));
        attempt.finished = attempt.started.addSecs(600 + i % 900);
        attempt.quizTitle = QStringLiteral("Delphi және Object Pascal негіздері: қорытынды тест");
        attempt.quizHash = QByteArray(64, 'c');
        for (int question = 1; question <= 33; ++question) {
            const int answer = (i + question) % 4;
            const int score = answer == 1 ? 1 : 0;
            attempt.answers.append({question, answer, score, 1});
            attempt.total += score;
            attempt.maximum += 1;
        }
        attempt.grade = QStringLiteral("Жақсы. Бағаңыз: 4.");
        if (!quiz::saveResult(folder.path(), attempt).error.isEmpty())
            return 1;
    }

    QList<double> times;
    qsizetype rows = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const quiz::Summary summary = quiz::summarize(folder.path());
        const QString csv = quiz::summaryCsv(summary);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        rows = summary.attempts.size();
        if (run > 0) // the first run warms the file cache
            times << ms;
        if (csv.isEmpty())
            return 1;
    }
    std::sort(times.begin(), times.end());
    out << "summary of " << files << " result files (" << rows << " attempts): best "
        << QString::number(times.first(), 'f', 1) << " ms median "
        << QString::number(times.at(times.size() / 2), 'f', 1) << " ms aim 1000 ms\n";
    return rows == files ? 0 : 1;
}
