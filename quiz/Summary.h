// The teacher's summary of a results folder: one row per attempt, and per
// question of each quiz how many chose each answer and the share who got its
// best score. Files that are not sound results are skipped with a note.
#pragma once

#include "quiz/ResultFile.h"

#include <QList>
#include <QString>

#include <array>

namespace quiz {

class Quiz;

struct QuestionStats
{
    QString quizTitle;
    QByteArray quizHash;
    qsizetype question = 0; // number in the file
    QString text;           // known when the quiz file was given
    std::array<int, 3> chosen{};
    int unanswered = 0;
    int gotBest = 0;
    int asked = 0;
};

struct Summary
{
    QList<Attempt> attempts;        // by class, name, then start
    QList<QuestionStats> questions; // per quiz, by question number
    QStringList notes;              // one per file skipped
};

// Reads every "*.result" file of folder. With a quiz, only its attempts (by
// the file's hash) are summed up and its question texts shown.
Summary summarize(const QString &folder, const Quiz *quiz = nullptr);

// The summary as CSV: a header row and one row per attempt, a blank line, then
// a header row and one row per question. A ';' separator goes with decimal
// commas, as spreadsheets in the region expect; ',' with decimal points.
QString summaryCsv(const Summary &summary, QChar separator = u';');

// The attempt table's header and one attempt's cells, as the window shows them.
QStringList attemptHeader();
QStringList attemptCells(const Attempt &attempt, QChar decimalPoint);

} // namespace quiz
