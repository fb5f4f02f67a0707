// How the quiz runner starts: from its command line to a window holding a
// checked quiz, or to the message that says why there is none; and the
// windowless check teachers run on a quiz file before a lesson.
#pragma once

#include "quiz/QuizFile.h"
#include "quiz/Settings.h"
#include "quiz/ResultFile.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTextStream;

namespace quiz {

class QuizWindow;

// The message box text for a file that was read but is not a usable quiz:
// the file, then the first `shown` faults with their line numbers.
QString describeProblems(const QString &path, const ParseResult &parsed, qsizetype shown);

// What the command line asks for. "--results DIR" may come before the
// quiz file; "--summary DIR [--quiz FILE] [--csv-separator ,|;]".
struct CommandLine
{
    QString quizPath;      // the first argument that is no option
    QString results;       // --results
    bool summary = false;
    QString summaryFolder;
    QString summaryQuiz;   // --quiz
    QChar separator = u';';
    QString fault;         // not empty: the command line cannot be followed
};

CommandLine parseCommandLine(const QStringList &arguments);

// arguments as QCoreApplication::arguments() gives them. Returns the quiz
// window (not shown yet), or null after a message box explained the failure,
// or when the student left the name step. The settings file's keys apply.
std::unique_ptr<QuizWindow> startQuiz(const QStringList &arguments);
// The same with the settings given (--results already applied to them).
std::unique_ptr<QuizWindow> startQuiz(const QStringList &arguments, const Settings &settings);

// Keeps a finished attempt in the results folder, else in the student's data
// folder with a message saying so; a result that cannot be kept at all is
// never lost silently: the message says that too.
void keepAttempt(const Attempt &attempt, const QString &resultsFolder);

// "--summary": the CSV to out, a note per skipped file to notes. Returns the
// exit status: 0, or 1 when the folder or the quiz file cannot be read.
int printSummary(const CommandLine &command, QTextStream &out, QTextStream &notes);

// Checks each file: for a good one its title, grades and questions, for a bad
// one every fault as "file:line: message". Returns 0 when all are good, else 1.
int checkQuizFiles(const QStringList &paths, QTextStream &out);

} // namespace quiz
