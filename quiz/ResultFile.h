// One attempt at a quiz as the runner keeps it: who, where, when, which quiz,
// what was chosen for each question and what it scored. Written as a small
// UTF-8 file under a name of its own, atomically, into a results folder the
// program never lists or reads (a drop-box folder, mode 1733, works); when
// that folder cannot be written, into the student's own data folder, from
// where it is delivered on a later start.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace quiz {

struct AnswerRecord
{
    qsizetype question = 0; // the question's number in the file, from 1
    int answer = 0;         // the chosen answer's number in the file, 1 to 3; 0: none
    qint32 score = 0;       // what the choice scored (0 without one)
    qint32 best = 0;        // the question's best score
};

struct Attempt
{
    QString name;
    QString group; // the student's class
    QString computer;
    QDateTime started;
    QDateTime finished;
    QString quizTitle;
    QByteArray quizHash; // SHA-256 of the quiz file, hexadecimal
    bool timedOut = false;
    QList<AnswerRecord> answers; // in the order asked
    qint64 total = 0;
    qint64 maximum = 0;
    QString grade;
};

// Result files are never this large; a larger file is refused unread.
inline constexpr qint64 kMaxResultFileSize = 256 * 1024;
inline constexpr auto kResultSuffix = QLatin1StringView(".result");

QByteArray resultFileText(const Attempt &attempt);

struct ResultRead
{
    std::optional<Attempt> attempt;
    QString problem; // why there is none
};

// Reads a result file's bytes; anything damaged, foreign or inconsistent
// (a total that is not the sum of its scores) is refused with a reason.
ResultRead readResultFile(QByteArrayView bytes);

// A new file name: the finishing time, the computer and 64 random bits, so
// that no two attempts, on one computer or many, ever share it.
QString uniqueResultName(const Attempt &attempt);

struct SaveResult
{
    QString path; // empty: not saved
    QString error;
};

// Writes the attempt under a new unique name into folder, atomically: the
// file appears whole or not at all. The folder is neither listed nor read.
SaveResult saveResult(const QString &folder, const Attempt &attempt);

// Where results wait when the results folder cannot be written: the
// student's own data folder.
QString pendingFolder();

struct KeepResult
{
    enum Where { InResults, Pending, Lost };
    Where where = Lost;
    QString path;
    QString error; // why the results folder (and the pending folder) failed
};

// Saves into resultsFolder, else into pending; only Lost loses the result.
KeepResult keepResult(const Attempt &attempt, const QString &resultsFolder, const QString &pending);

// Moves every waiting result into resultsFolder; returns how many moved. A
// result that cannot be moved stays where it waits.
int deliverPending(const QString &pending, const QString &resultsFolder);

} // namespace quiz
