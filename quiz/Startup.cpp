// Start-up of the quiz runner and the windowless check of quiz files.
#include "quiz/Startup.h"

#include "quiz/NameDialog.h"
#include "quiz/QuizWindow.h"
#include "quiz/Summary.h"

#include "common/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

namespace quiz {

// Turns the command line into a running quiz window, a CSV summary or a check of quiz files. For a
// quiz, startQuiz loads the file, delivers waiting results, asks for the name if set, builds the
// window and connects its finishing signal to keepAttempt. A null window means that there is
// nothing to run. The summary and the check open no window and write to the streams they are
// given, returning 0 for success and 1 for failure.
QString describeProblems(const QString &path, const ParseResult &parsed, qsizetype shown)
{
    QStringList lines {QStringLiteral("Ошибка в файле теста: ") + path};
    const qsizetype count = std::min(shown, parsed.problems.size());
    for (qsizetype i = 0; i < count; ++i) {
        const Problem &problem = parsed.problems.at(i);
        // A problem that belongs to no particular line has a line number of 0 or less and is shown
        // without the prefix.
        lines << (problem.line > 0 ? QStringLiteral("Строка %1: ").arg(problem.line) : QString()) + problem.message;
    }
    // problemCount can be larger than the stored list, so it is compared with what was shown: with
    // 7 problems and shown = 5, five messages are followed by the total of 7.
    if (parsed.problemCount > count)
        lines << QStringLiteral("Всего ошибок: %1.").arg(parsed.problemCount);
    return lines.join(u'\n');
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine command;
    bool seenPath = false;
    // Starts at 1 because the first argument is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Takes the next argument as the option's value and moves i past it, so that the loop does
        // not read it again as the quiz file. An empty value counts as missing.
        const auto value = [&](QString &into) {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
                command.fault = argument + QStringLiteral(": нужно значение");
            else
                into = arguments.at(++i);
        };
        if (argument == u"--results") {
            value(command.results);
        } else if (argument == u"--summary") {
            command.summary = true;
            value(command.summaryFolder);
        } else if (argument == u"--quiz") {
            value(command.summaryQuiz);
        } else if (argument == u"--csv-separator") {
            QString separator;
            value(separator);
            // When the value is missing, value() has already set a fault and separator is empty;
            // the check of fault below keeps that more exact message.
            if (separator == u"," || separator == u";")
                command.separator = separator.front();
            else if (command.fault.isEmpty())
                command.fault = QStringLiteral("--csv-separator: «,» или «;»");
        } else if (!seenPath) {
            // The quiz file, also when it is empty: the runner says a name is needed.
            command.quizPath = argument;
            // A separate flag is needed because quizPath may be empty after an empty argument; a
            // second path is still reported as superfluous then.
            seenPath = true;
        } else if (command.fault.isEmpty()) {
            command.fault = QStringLiteral("лишний аргумент: ") + argument;
        }
    }
    // Checked after the loop, since --summary may come after the arguments it excludes.
    if (command.summary && (!command.quizPath.isEmpty() || !command.results.isEmpty()) && command.fault.isEmpty())
        command.fault = QStringLiteral("--summary: только --quiz и --csv-separator");
    return command;
}

std::unique_ptr<QuizWindow> startQuiz(const QStringList &arguments)
{
    // The arguments are parsed here for --results only; the other overload parses them again for
    // the quiz's path.
    return startQuiz(arguments, loadSettings(parseCommandLine(arguments).results));
}

void keepAttempt(const Attempt &attempt, const QString &resultsFolder)
{
    // A result that reached its folder is reported by silence. If both folders fail, the message
    // gives the total and the maximum, so that the student can pass them on to the teacher.
    const KeepResult kept = keepResult(attempt, resultsFolder, pendingFolder());
    if (kept.where == KeepResult::Pending) {
        common::showMessage(QStringLiteral("Результат не удалось сохранить в папку результатов:\n")
                            + QDir::toNativeSeparators(resultsFolder) + QStringLiteral("\n(") + kept.error
                            + QStringLiteral(")\nОн сохранён на этом компьютере и будет передан в папку "
                                             "результатов при следующем запуске теста."));
    } else if (kept.where == KeepResult::Lost) {
        common::showMessage(QStringLiteral("Результат не удалось сохранить (") + kept.error
                            + QStringLiteral(").\nСообщите учителю: ") + QString::number(attempt.total)
                            + QStringLiteral(" из ") + QString::number(attempt.maximum) + u'.');
    }
}

std::unique_ptr<QuizWindow> startQuiz(const QStringList &arguments, const Settings &settings)
{
    // The steps run from cheapest to most visible: the student is asked for a name only after the
    // quiz has proved readable and free of faults.
    const QString path = parseCommandLine(arguments).quizPath;
    if (path.isEmpty()) {
        common::showMessage(QStringLiteral("В командной строке запуска программы\nнадо указать имя файла теста."));
        return nullptr;
    }
    LoadResult loaded = loadQuizFile(path);
    if (!loaded.readable) {
        common::showMessage(fileAccessFailure(path));
        return nullptr;
    }
    // A faulty file is refused whole: no half-loaded question, no score twice.
    if (!loaded.parsed.ok()) {
        common::showMessage(describeProblems(path, loaded.parsed, 5));
        return nullptr;
    }
    // Results that waited for the folder go there first.
    if (!settings.resultsFolder.isEmpty())
        deliverPending(pendingFolder(), settings.resultsFolder);

    RunOptions options;
    options.timeLimitMs = settings.timeLimitMs;
    options.review = settings.review;
    // Without shuffling, order stays unset, which means the file's order.
    if (settings.shuffle)
        options.order = shuffledOrder(loaded.parsed.quiz.questionCount(), *QRandomGenerator::global());
    if (settings.askName) {
        NameDialog step(loaded.parsed.quiz.title);
        // Cancelling the name step cancels the quiz; no window is made and no result is kept.
        if (step.exec() != QDialog::Accepted)
            return nullptr;
        options.name = step.name();
        options.group = step.group();
    } else {
        // Without the name step the account tells who answered.
        options.name = qEnvironmentVariable("USER");
    }
    // The quiz is moved out of loaded here, so its title and question count have to be read before
    // this line.
    auto window = std::make_unique<QuizWindow>(std::move(loaded.parsed.quiz), std::move(options));
    // With no results folder nothing is connected, and the finished attempt is not written
    // anywhere.
    if (!settings.resultsFolder.isEmpty()) {
        // The handler runs long after this function has returned, when the settings reference may
        // no longer be valid, so it captures a copy of the folder.
        const QString folder = settings.resultsFolder;
        QObject::connect(window.get(), &QuizWindow::attemptFinished, window.get(),
                         [folder](const Attempt &attempt) { keepAttempt(attempt, folder); });
    }
    return window;
}

int printSummary(const CommandLine &command, QTextStream &out, QTextStream &notes)
{
    // Tells a missing folder apart from an empty one, which still goes on to be summarized.
    if (!QFileInfo(command.summaryFolder).isDir()) {
        notes << command.summaryFolder << ": папка результатов не найдена\n";
        notes.flush();
        return 1;
    }
    // Lives until the end of the function, because summarize is handed a pointer to the quiz
    // inside it, or null when --quiz was not given.
    std::optional<LoadResult> loaded;
    if (!command.summaryQuiz.isEmpty()) {
        loaded = loadQuizFile(command.summaryQuiz);
        if (!loaded->readable || !loaded->parsed.ok()) {
            notes << (loaded->readable ? describeProblems(command.summaryQuiz, loaded->parsed, 5)
                                       : fileAccessFailure(command.summaryQuiz))
                  << '\n';
            notes.flush();
            return 1;
        }
    }
    const Summary summary = summarize(command.summaryFolder, loaded ? &loaded->parsed.quiz : nullptr);
    // The table goes to out and remarks go to notes, so the CSV can be redirected to a file
    // without them. Notes do not change the return value.
    out << summaryCsv(summary, command.separator);
    out.flush();
    for (const QString &note : summary.notes)
        notes << note << '\n';
    notes.flush();
    return 0;
}

int checkQuizFiles(const QStringList &paths, QTextStream &out)
{
    if (paths.isEmpty()) {
        out << "Использование: Test.exe --check ФАЙЛ_ТЕСТА...\n";
        return 1;
    }
    // One faulty file does not stop the run: the rest are still checked, and the result is 1 if at
    // least one failed.
    bool allGood = true;
    for (const QString &path : paths) {
        const LoadResult loaded = loadQuizFile(path);
        if (!loaded.readable) {
            out << path << ": " << fileAccessFailure(path) << '\n';
            allGood = false;
            continue;
        }
        const ParseResult &parsed = loaded.parsed;
        if (!parsed.ok()) {
            for (const Problem &problem : parsed.problems) {
                // Each problem is written as path:line: message, for example "a.txt:12: ...", with
                // the number left out when the problem has no line.
                out << path << ':';
                if (problem.line > 0)
                    out << problem.line << ':';
                out << ' ' << problem.message << '\n';
            }
            // Reports how many problems were counted but not stored: 120 counted and 100 stored
            // gives 20 more.
            if (parsed.problemCount > parsed.problems.size())
                out << path << ": … и ещё " << parsed.problemCount - parsed.problems.size() << '\n';
            out << path << ": ошибок: " << parsed.problemCount << '\n';
            allGood = false;
            continue;
        }
        const Quiz &quiz = parsed.quiz;
        out << path << ": тест в порядке\n"
            << "  название: " << quiz.title << '\n'
            << "  кодировка: " << common::encodingName(quiz.encoding) << '\n'
            << "  оценок: " << quiz.GradeText.size() << '\n';
        // GradeThreshold and GradeText are read with the same index, so entry i of one belongs to
        // entry i of the other.
        for (std::size_t i = 0; i < quiz.GradeText.size(); ++i)
            out << "    " << quiz.GradeThreshold[i] << ": " << quiz.GradeText[i] << '\n';
        out << "  вопросов: " << quiz.questionCount() << '\n';
    }
    out.flush();
    return allGood ? 0 : 1;
}

} // namespace quiz
