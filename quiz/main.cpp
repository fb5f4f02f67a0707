// The quiz runner: "Test.exe [--results DIR] FILE" runs the quiz in FILE;
// "Test.exe --check FILE..." only checks quiz files and prints what it found;
// "Test.exe --summary DIR" sums up a results folder as CSV, or in a window
// when started from a desktop; "Test.exe --help" lists the options and the
// settings file's keys.
#include "quiz/Startup.h"
#include "quiz/QuizWindow.h"
#include "quiz/Summary.h"
#include "quiz/SummaryWindow.h"

#include "common/Application.h"
#include "common/Messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Output that goes nowhere a person reads (none, /dev/null, the desktop's
// log) while a display is there: the program was started from a desktop.
bool startedFromDesktop()
{
    struct stat out {};
    if (::isatty(STDOUT_FILENO) || (::fstat(STDOUT_FILENO, &out) == 0 && (S_ISFIFO(out.st_mode) || S_ISREG(out.st_mode))))
        return false;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

int summary(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const quiz::CommandLine command = quiz::parseCommandLine(arguments);
    QTextStream out(stdout);
    QTextStream notes(stderr);
    if (!command.fault.isEmpty()) {
        notes << command.fault
              << "\nИспользование: Test.exe --summary ПАПКА [--quiz ФАЙЛ_ТЕСТА] [--csv-separator ,]\n";
        return 2;
    }
    if (!startedFromDesktop()) {
        QCoreApplication app(argc, argv);
        return quiz::printSummary(command, out, notes);
    }

    common::Application app(argc, argv);
    std::optional<quiz::LoadResult> loaded;
    if (!command.summaryQuiz.isEmpty())
        loaded = quiz::loadQuizFile(command.summaryQuiz);
    if (!QFileInfo(command.summaryFolder).isDir() || (loaded && (!loaded->readable || !loaded->parsed.ok()))) {
        // The same words the command line would print.
        QString problems;
        QTextStream problemStream(&problems);
        QString csv;
        QTextStream csvStream(&csv);
        quiz::printSummary(command, csvStream, problemStream);
        common::showMessage(problems.trimmed());
        return 1;
    }
    quiz::SummaryWindow window(quiz::summarize(command.summaryFolder, loaded ? &loaded->parsed.quiz : nullptr),
                               command.summaryFolder, command.separator);
    window.show();
    return QCoreApplication::exec();
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--check") == 0) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        return quiz::checkQuizFiles(QCoreApplication::arguments().mid(2), out);
    }
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        QTextStream(stdout) << quiz::settingsHelp();
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary") == 0)
            return summary(argc, argv);
    }

    common::Application app(argc, argv, common::Application::Look::Classic, common::Application::Language::Russian);
    const auto form = quiz::startQuiz(QCoreApplication::arguments());
    if (!form)
        return 1;
    form->show();
    return QCoreApplication::exec();
}
