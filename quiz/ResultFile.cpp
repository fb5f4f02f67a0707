// The result file's format: a first line naming it, then one "key=value"
// item a line; "answer=" lines carry the question's and the answer's numbers
// in the quiz file, the score got and the question's best score.
#include "quiz/ResultFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace quiz {

namespace {
// Turns a finished attempt into text, reads such text back, and puts it on disk. keepResult tries
// the results folder first and falls back to the pending folder; deliverPending later carries the
// waiting files over under their old names. resultFileText and readResultFile have to agree on
// keys and on the form of values, because the reader refuses an unknown key, a missing one, or one
// other than "answer" given twice. Saving and reading report failure as an empty path or optional
// with the reason beside it.
constexpr QByteArrayView kFirstLine = "Ondaskor quiz result 1";

// A value stays on its line whatever a student typed into it; the reader
// takes a value the same way, so a result reads back as it was written.
QString oneLineText(QString line)
{
    for (QChar &c : line) {
        if (c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029))
            c = u' ';
    }
    return line;
}

QByteArray oneLine(const QString &text)
{
    return oneLineText(text).toUtf8();
}

QByteArray timeText(const QDateTime &time)
{
    // The explicit offset makes ISODate write it out, as in 10:00:00+03:00. A plain local time
    // would be written without one and be read as a different moment on a computer in another time
    // zone.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate).toUtf8();
}

std::optional<qint64> number(QByteArrayView text, qint64 lowest, qint64 highest)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // toLongLong by itself accepts a leading plus sign and spaces around the digits; both are
    // refused here, along with values outside lowest to highest, which are inclusive.
    if (!ok || value < lowest || value > highest || text.startsWith('+') || text.contains(' '))
        return std::nullopt;
    return value;
}

std::optional<AnswerRecord> answerRecord(QByteArrayView text)
{
    // Splitting at each single space means a doubled space yields an empty fifth part, so the
    // count check refuses it. "3 2 5 10" reads as question 3, answer 2, score 5, best 10.
    const QList<QByteArray> parts = text.toByteArray().split(' ');
    if (parts.size() != 4)
        return std::nullopt;
    constexpr qint64 min32 = std::numeric_limits<qint32>::min();
    constexpr qint64 max32 = std::numeric_limits<qint32>::max();
    const auto question = number(parts[0], 1, qint64(1) << 40);
    // 0 stands for no answer chosen. The 32-bit limits on the scores below are what keep the
    // narrowing casts in the return free of loss.
    const auto answer = number(parts[1], 0, 3);
    const auto score = number(parts[2], min32, max32);
    const auto best = number(parts[3], min32, max32);
    if (!question || !answer || !score || !best)
        return std::nullopt;
    return AnswerRecord{qsizetype(*question), int(*answer), qint32(*score), qint32(*best)};
}

ResultRead refused(const QString &problem)
{
    return {std::nullopt, problem};
}
} // namespace

QByteArray resultFileText(const Attempt &attempt)
{
    // A key added here must also be known to readResultFile, and to its list of required keys if
    // it is written for each attempt. Free text goes through oneLine, since a line break inside a
    // name would otherwise start a new item.
    QByteArray text = kFirstLine.toByteArray() + '\n';
    text += "name=" + oneLine(attempt.name) + '\n';
    text += "class=" + oneLine(attempt.group) + '\n';
    text += "computer=" + oneLine(attempt.computer) + '\n';
    text += "started=" + timeText(attempt.started) + '\n';
    text += "finished=" + timeText(attempt.finished) + '\n';
    text += "quiz=" + oneLine(attempt.quizTitle) + '\n';
    text += "quiz-sha256=" + attempt.quizHash + '\n';
    text += QByteArray("ended=") + (attempt.timedOut ? "time" : "answered") + '\n';
    for (const AnswerRecord &answer : attempt.answers) {
        text += "answer=" + QByteArray::number(answer.question) + ' ' + QByteArray::number(answer.answer) + ' '
                + QByteArray::number(answer.score) + ' ' + QByteArray::number(answer.best) + '\n';
    }
    text += "total=" + QByteArray::number(attempt.total) + '\n';
    text += "maximum=" + QByteArray::number(attempt.maximum) + '\n';
    text += "grade=" + oneLine(attempt.grade) + '\n';
    return text;
}

ResultRead readResultFile(QByteArrayView bytes)
{
    if (bytes.size() > kMaxResultFileSize)
        return refused(QStringLiteral("слишком большой файл"));
    // The size comparison comes before at(), which must not be asked for the byte just past the
    // end when the file holds the first line alone.
    if (!bytes.startsWith(kFirstLine) || bytes.size() == kFirstLine.size() || bytes.at(kFirstLine.size()) != '\n')
        return refused(QStringLiteral("не файл результата теста"));
    // Stateless makes each decode call stand alone: a character cut short at the end of one value
    // is an error there and is not carried into the next value.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    if (bytes.contains('\0'))
        return refused(QStringLiteral("файл повреждён: нулевые байты"));

    Attempt attempt;
    // The keys are views into bytes, not copies, so bytes has to stay alive until the function
    // returns.
    QList<QByteArrayView> seen;
    // These cannot overflow: the size limit leaves room for fewer than 20,000 answer lines, each
    // adding a 32-bit score.
    qint64 sum = 0;
    qint64 bestSum = 0;
    std::optional<qint64> total;
    std::optional<qint64> maximum;
    QByteArrayView rest = bytes.sliced(kFirstLine.size() + 1);
    qsizetype lineNumber = 1;
    while (!rest.isEmpty()) {
        ++lineNumber;
        // The writer ends each line with a newline, the last one too, so a tail without one means
        // that the file was cut off.
        const qsizetype end = rest.indexOf('\n');
        if (end < 0)
            return refused(QStringLiteral("файл оборван в строке %1").arg(lineNumber));
        QByteArrayView line = rest.first(end);
        rest = rest.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype equals = line.indexOf('=');
        // -1 is a line without "=", 0 a line with an empty key. Only the first "=" splits the
        // line, so a quiz title may contain more of them.
        if (equals <= 0)
            return refused(QStringLiteral("строка %1: нет «ключ=значение»").arg(lineNumber));
        const QByteArrayView key = line.first(equals);
        const QByteArrayView value = line.sliced(equals + 1);
        const QString text = oneLineText(utf8.decode(value));
        if (utf8.hasError())
            return refused(QStringLiteral("строка %1: не UTF-8").arg(lineNumber));
        const auto bad = [&] { return refused(QStringLiteral("строка %1: неверное значение").arg(lineNumber)); };

        if (key == "answer") {
            const std::optional<AnswerRecord> answer = answerRecord(value);
            // No choice can score only 0, and no choice can beat the question's best: "4 0 2 5"
            // and "4 1 6 5" are both refused, "4 0 0 5" is accepted.
            if (!answer || (answer->answer == 0 && answer->score != 0) || answer->score > answer->best)
                return bad();
            for (const AnswerRecord &earlier : std::as_const(attempt.answers)) {
                if (earlier.question == answer->question)
                    return refused(QStringLiteral("строка %1: вопрос записан дважды").arg(lineNumber));
            }
            sum += answer->score;
            // An unanswered question still adds its best score to the maximum.
            bestSum += answer->best;
            attempt.answers.append(*answer);
            continue;
        }
        // Answer lines have left the loop body by now, so they may repeat; each other key may
        // stand once.
        if (seen.contains(key))
            return refused(QStringLiteral("строка %1: ключ повторяется").arg(lineNumber));
        seen.append(key);
        if (key == "name") {
            attempt.name = text;
        } else if (key == "class") {
            attempt.group = text;
        } else if (key == "computer") {
            attempt.computer = text;
        } else if (key == "started" || key == "finished") {
            QDateTime time = QDateTime::fromString(text, Qt::ISODate);
            if (!time.isValid())
                return bad();
            // Whole seconds, as they are written.
            time = time.addMSecs(-time.time().msec());
            (key == "started" ? attempt.started : attempt.finished) = time;
        } else if (key == "quiz") {
            attempt.quizTitle = text;
        } else if (key == "quiz-sha256") {
            // Only lower-case digits pass. SHA-256 gives 256 bits at four bits a digit, hence 64
            // characters.
            const bool hex = std::all_of(value.begin(), value.end(),
                                         [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
            if (value.size() != 64 || !hex)
                return bad();
            attempt.quizHash = value.toByteArray();
        } else if (key == "ended") {
            if (value != "time" && value != "answered")
                return bad();
            attempt.timedOut = value == "time";
        } else if (key == "total" || key == "maximum") {
            // The lower limit is negative because scores may be below zero, and so may their sum.
            const auto read = number(value, std::numeric_limits<qint64>::min() / 2,
                                     std::numeric_limits<qint64>::max() / 2);
            if (!read)
                return bad();
            (key == "total" ? total : maximum) = *read;
        } else if (key == "grade") {
            attempt.grade = text;
        } else {
            return refused(QStringLiteral("строка %1: неизвестный ключ").arg(lineNumber));
        }
    }
    // Answer lines are not required: an attempt without them passes if both sums are 0. Once this
    // loop is through, total and maximum are known to be set, which the comparison of sums below
    // relies on when it dereferences them.
    for (const char *required : {"name", "class", "computer", "started", "finished", "quiz", "quiz-sha256", "ended",
                                 "total", "maximum", "grade"}) {
        if (!seen.contains(QByteArrayView(required)))
            return refused(QStringLiteral("нет строки «%1»").arg(QLatin1StringView(required)));
    }
    // Equal times are accepted, as an attempt can start and finish within one second.
    if (attempt.finished < attempt.started)
        return refused(QStringLiteral("тест закончен раньше, чем начат"));
    // A hand-edited score shows in the sums.
    if (*total != sum || *maximum != bestSum)
        return refused(QStringLiteral("итог не сходится с баллами за ответы"));
    attempt.total = *total;
    attempt.maximum = *maximum;
    return {std::move(attempt), {}};
}

QString uniqueResultName(const Attempt &attempt)
{
    // The computer's name becomes part of a file name, so only ASCII letters, digits and hyphens
    // are kept, 32 at most: "lab_pc 07" gives "labpc07". A name with none of these becomes "pc".
    QString computer;
    for (const QChar c : attempt.computer) {
        if (computer.size() < 32 && c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-'))
            computer += c;
    }
    if (computer.isEmpty())
        computer = QStringLiteral("pc");
    const quint64 random = QRandomGenerator::system()->generate64();
    // UTC keeps names from different time zones in order of finishing. The random number is padded
    // to 16 hexadecimal digits, so 255 is written as 00000000000000ff.
    return attempt.finished.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'-' + computer + u'-'
           + QStringLiteral("%1").arg(random, 16, 16, QChar(u'0')) + kResultSuffix;
}

SaveResult saveResult(const QString &folder, const Attempt &attempt)
{
    // An empty path given to QDir means the current directory, so without this check the result
    // would land wherever the program was started.
    if (folder.isEmpty())
        return {{}, QStringLiteral("папка результатов не задана")};
    const QString path = QDir(folder).filePath(uniqueResultName(attempt));
    // The file is written beside its final name and renamed when whole, so a
    // reader never sees half a result; the name is new, so nothing is replaced.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {{}, file.errorString()};
    const QByteArray text = resultFileText(attempt);
    // Leaving before a successful commit discards the temporary file when QSaveFile is destroyed,
    // so a short write leaves nothing under the final name.
    if (file.write(text) != text.size() || !file.commit())
        return {{}, file.errorString()};
    return {path, {}};
}

QString pendingFolder()
{
    // The generic location has no organisation or application name in it, so both are spelled out
    // here. The folder may not exist yet; keepResult creates it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Ondaskor/Test/unsent");
}

KeepResult keepResult(const Attempt &attempt, const QString &resultsFolder, const QString &pending)
{
    // An empty resultsFolder fails here like an unwritable one, and the attempt then goes to
    // pending. The results folder is not created when absent; only pending is.
    const SaveResult saved = saveResult(resultsFolder, attempt);
    if (!saved.path.isEmpty())
        return {KeepResult::InResults, saved.path, {}};
    // Starts out as Lost with the first error, and turns into Pending only once the second save
    // has succeeded.
    KeepResult kept{KeepResult::Lost, {}, saved.error};
    if (!QDir().mkpath(pending))
        return kept;
    const SaveResult waiting = saveResult(pending, attempt);
    if (waiting.path.isEmpty()) {
        // Both reasons are kept, joined by "; ", so that the message can tell why each folder
        // failed.
        kept.error += QStringLiteral("; ") + waiting.error;
        return kept;
    }
    kept.where = KeepResult::Pending;
    kept.path = waiting.path;
    return kept;
}

int deliverPending(const QString &pending, const QString &resultsFolder)
{
    if (resultsFolder.isEmpty())
        return 0;
    const QDir waiting(pending);
    int moved = 0;
    // A pending folder that does not exist gives an empty list, hence 0 moved.
    const QStringList names = waiting.entryList({u'*' + kResultSuffix}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        QFile source(waiting.filePath(name));
        // A file that is too large or cannot be opened concerns that file alone, so the loop goes
        // on to the next; a failure to write the target ends the whole run.
        if (source.size() > kMaxResultFileSize || !source.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = source.readAll();
        source.close();
        // Under the name it was given: it is unique already.
        QSaveFile target(QDir(resultsFolder).filePath(name));
        if (!target.open(QIODevice::WriteOnly) || target.write(text) != text.size() || !target.commit())
            return moved; // the folder is still out of reach: the rest waits too
        // The waiting copy is removed only after the commit, so a stop in between leaves two
        // copies and not none. Both bear the same name, so a later run writes that name again and
        // adds no second result.
        if (QFile::remove(waiting.filePath(name)))
            ++moved;
    }
    return moved;
}

} // namespace quiz
