// How the quiz runner starts: from its command line to a window holding a
// checked quiz, or to the message that says why there is none; and the
// windowless check teachers run on a quiz file before a lesson.
#pragma once

#include "quiz/QuizFile.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTextStream;

namespace quiz {

class QuizWindow;

// The message box text for a file that was read but is not a usable quiz:
// the file, then the first `shown` faults with their line numbers.
QString describeProblems(const QString &path, const ParseResult &parsed, qsizetype shown);

// arguments as QCoreApplication::arguments() gives them. Returns the quiz
// window (not shown yet), or null after a message box explained the failure.
std::unique_ptr<QuizWindow> startQuiz(const QStringList &arguments);

// Checks each file: for a good one its title, grades and questions, for a bad
// one every fault as "file:line: message". Returns 0 when all are good, else 1.
int checkQuizFiles(const QStringList &paths, QTextStream &out);

} // namespace quiz
