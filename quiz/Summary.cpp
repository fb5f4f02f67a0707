// The summary of a results folder and its CSV.
#include "quiz/Summary.h"

#include "quiz/QuizParser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace quiz {

namespace {
// A spreadsheet takes a cell starting with "=", "+", "-" or "@" for a
// formula: a text typed by a student stays text.
QString textCell(const QString &text)
{
    // An apostrophe in front marks the cell as text, so "=1+1" goes out as "'=1+1". Empty text is
    // tested first because front() needs at least one character.
    if (!text.isEmpty() && QStringView(u"=+-@").contains(text.front()))
        return u'\'' + text;
    return text;
}

// Quotes a cell only when it holds the separator, a quote or a line break; inside quotes each
// quote is doubled, so a"b becomes "a""b". The separator is a parameter because "2,5" needs quotes
// under ',' but not under ';'.
QString csvField(const QString &cell, QChar separator)
{
    if (!cell.contains(separator) && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    QString quoted = cell;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString csvRow(const QStringList &cells, QChar separator)
{
    QStringList fields;
    fields.reserve(cells.size());
    for (const QString &cell : cells)
        fields << csvField(cell, separator);
    return fields.join(separator) + QStringLiteral("\r\n");
}

// Whole-number percentage rounded to nearest: half the divisor is added before the integer
// division, so 2 of 3 gives (200 + 1) / 3 = 67. A zero whole gives an empty cell instead of a
// division by zero.
QString percent(int part, int whole)
{
    return whole == 0 ? QString() : QString::number((part * 100 + whole / 2) / whole);
}
} // namespace

QStringList attemptHeader()
{
    return {QStringLiteral("Фамилия, имя"), QStringLiteral("Класс"), QStringLiteral("Дата"),
            QStringLiteral("Тест"),         QStringLiteral("Баллы"), QStringLiteral("Максимум"),
            QStringLiteral("Оценка"),       QStringLiteral("Минуты")};
}

// The cells must stay in the order of attemptHeader(), since the CSV and the window pair the two
// by position. 754 seconds become "12.6" minutes, or "12,6" with a decimal comma.
QStringList attemptCells(const Attempt &attempt, QChar decimalPoint)
{
    const qint64 seconds = attempt.started.secsTo(attempt.finished);
    QString minutes = QString::number(double(seconds) / 60.0, 'f', 1);
    minutes.replace(u'.', decimalPoint);
    return {textCell(attempt.name),
            textCell(attempt.group),
            attempt.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            textCell(attempt.quizTitle),
            QString::number(attempt.total),
            QString::number(attempt.maximum),
            textCell(attempt.grade),
            minutes};
}

// Works in two passes: first it collects and sorts the attempts, then it tallies their answers per
// question. A file that cannot be used adds a note and the loop goes on, so one bad file does not
// stop the summary.
Summary summarize(const QString &folder, const Quiz *quiz)
{
    Summary summary;
    const QByteArray wanted = quiz ? quiz->fileHash() : QByteArray();
    // The wide filter also lists hidden entries, directories, broken links and devices, so that a
    // matching name which is no plain file gets a note instead of being passed over.
    QDirIterator files(folder, {u'*' + kResultSuffix},
                       QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = files.fileName();
        QFile file(path);
        // Only plain files, and never more than a result can hold.
        if (files.fileInfo().isSymLink() || !files.fileInfo().isFile()) {
            summary.notes << name + QStringLiteral(": пропущен: не обычный файл");
            continue;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            summary.notes << name + QStringLiteral(": пропущен: ") + file.errorString();
            continue;
        }
        // Reading one byte past the limit bounds the memory used, yet still tells an oversized
        // file from one of exactly the limit.
        const QByteArray bytes = file.read(kMaxResultFileSize + 1);
        ResultRead read = readResultFile(bytes);
        if (!read.attempt) {
            summary.notes << name + QStringLiteral(": пропущен: ") + read.problem;
            continue;
        }
        // An attempt at another quiz is a sound result, so it is left out without a note.
        if (quiz && read.attempt->quizHash != wanted)
            continue;
        summary.attempts.append(std::move(*read.attempt));
    }
    // Directory order is arbitrary; sorting gives the rows a stable order and also settles which
    // attempt is the first to name a question's quiz below.
    std::sort(summary.attempts.begin(), summary.attempts.end(), [](const Attempt &a, const Attempt &b) {
        return std::tie(a.group, a.name, a.started) < std::tie(b.group, b.name, b.started);
    });
    summary.notes.sort();

    // Per quiz (by its file's hash), per question number.
    QHash<QByteArray, QMap<qsizetype, qsizetype>> where;
    // The inner map holds positions in summary.questions, not pointers, because append() may move
    // the elements.
    for (const Attempt &attempt : std::as_const(summary.attempts)) {
        QMap<qsizetype, qsizetype> &questions = where[attempt.quizHash];
        for (const AnswerRecord &answer : attempt.answers) {
            auto found = questions.find(answer.question);
            if (found == questions.end()) {
                QuestionStats stats;
                stats.quizTitle = attempt.quizTitle;
                stats.quizHash = attempt.quizHash;
                stats.question = answer.question;
                // Question numbers start at 1 and the quiz's indexes at 0. A number beyond the
                // quiz's count leaves the text empty.
                if (quiz && answer.question <= quiz->questionCount())
                    stats.text = quiz->question(answer.question - 1).text;
                found = questions.insert(answer.question, summary.questions.size());
                summary.questions.append(stats);
            }
            // Taken after the append above, which could have left an earlier reference dangling.
            QuestionStats &stats = summary.questions[*found];
            ++stats.asked;
            // Answer 0 means none was given; answers 1 to 3 go to slots 0 to 2, so answer 2 raises
            // chosen[1].
            if (answer.answer == 0)
                ++stats.unanswered;
            else
                ++stats.chosen[std::size_t(answer.answer - 1)];
            // An unanswered question does not count as best even where its score equals the best
            // one.
            if (answer.answer != 0 && answer.score == answer.best)
                ++stats.gotBest;
        }
    }
    // Must come after the tally, as the positions kept in the map would no longer fit a reordered
    // list. The hash as second key keeps two quizzes with the same title from mixing their
    // questions.
    std::sort(summary.questions.begin(), summary.questions.end(), [](const QuestionStats &a, const QuestionStats &b) {
        return std::tie(a.quizTitle, a.quizHash, a.question) < std::tie(b.quizTitle, b.quizHash, b.question);
    });
    return summary;
}

QString summaryCsv(const Summary &summary, QChar separator)
{
    // The decimal sign is chosen to differ from the separator, so the minutes need no quoting.
    const QChar decimalPoint = separator == u',' ? u'.' : u',';
    QString csv = csvRow(attemptHeader(), separator);
    for (const Attempt &attempt : summary.attempts)
        csv += csvRow(attemptCells(attempt, decimalPoint), separator);
    csv += QStringLiteral("\r\n");
    csv += csvRow({QStringLiteral("Тест"), QStringLiteral("Вопрос"), QStringLiteral("Текст вопроса"),
                   QStringLiteral("Ответ 1"), QStringLiteral("Ответ 2"), QStringLiteral("Ответ 3"),
                   QStringLiteral("Без ответа"), QStringLiteral("Лучший балл, %")},
                  separator);
    for (const QuestionStats &stats : summary.questions) {
        csv += csvRow({textCell(stats.quizTitle), QString::number(stats.question), textCell(stats.text),
                       QString::number(stats.chosen[0]), QString::number(stats.chosen[1]),
                       QString::number(stats.chosen[2]), QString::number(stats.unanswered),
                       percent(stats.gotBest, stats.asked)},
                      separator);
    }
    return csv;
}

} // namespace quiz
