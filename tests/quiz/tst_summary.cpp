// The teacher's summary of a results folder: the CSV (rows, per-question
// counts, separators, quoting), hostile files skipped with a note, a quiz
// file narrowing it to its own attempts; through the real program too, and
// the summary window (sorting, saving the CSV).
#include "tests/support/ModalCatcher.h"
#include "quiz/QuizParser.h"
#include "quiz/ResultFile.h"
#include "quiz/Summary.h"
#include "quiz/SummaryWindow.h"
#include "common/Application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimeZone>

namespace {
// Two questions, each followed by three answers with their scores. The best scores are 1 and 2, so
// full marks are 3; the attempts in fillFolder() use the same best scores.
const QByteArray kQuiz = "Сынақ\nA\n3\nB\n2\nC\n1\nD\n0\n"
                         "Бірінші?\nа\n1\nә\n0\nб\n0\n"
                         "Екінші?\nв\n0\nг\n2\nғ\n0\n";

// Builds an attempt that the reader will accept: total and maximum are added up from the answers,
// because a file whose total does not match its scores is refused. Answer records are question,
// chosen answer, score, best score.
quiz::Attempt attempt(const QString &name, const QString &group, QList<quiz::AnswerRecord> answers,
                      const QByteArray &hash)
{
    quiz::Attempt a;
    a.name = name;
    a.group = group;
    a.computer = QStringLiteral("pc");
    a.started = QDateTime(QDate(2026, 12, 15), QTime(9, 0), QTimeZone::utc());
    // Ninety seconds show up in the CSV as 1,5 minutes, which also tests the decimal sign.
    a.finished = a.started.addSecs(90);
    a.quizTitle = QStringLiteral("Сынақ");
    a.quizHash = hash;
    a.answers = answers;
    for (const quiz::AnswerRecord &answer : answers) {
        a.total += answer.score;
        a.maximum += answer.best;
    }
    // The same grade whatever the score. The CSV shows B even for 0 of 3, so the summary repeats
    // the grade from the file and does not work it out again.
    a.grade = QStringLiteral("B");
    return a;
}

// A failed QVERIFY marks the running test as failed but returns only from this helper; the caller
// carries on.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A class's results and, beside them, what else may turn up in a shared folder.
void fillFolder(const QString &folder, const QByteArray &hash)
{
    QVERIFY(quiz::saveResult(folder, attempt("Бек Арман", "9А", {{1, 1, 1, 1}, {2, 2, 2, 2}}, hash)).error.isEmpty());
    // A spreadsheet would take a name that starts with "=" for a formula. The answers are also
    // given as question 2 before question 1, and question 1 is left unanswered.
    QVERIFY(quiz::saveResult(folder, attempt("=HYPERLINK(1)", "9А", {{2, 1, 0, 2}, {1, 0, 0, 1}}, hash))
                .error.isEmpty());
    // The name holds both the separator and quotation marks, so the CSV has to quote the field and
    // double the marks inside it.
    QVERIFY(quiz::saveResult(folder, attempt("Әлі; \"Ақ\"", "9Ә", {{1, 2, 0, 1}, {2, 2, 2, 2}}, hash))
                .error.isEmpty());
    // Another quiz's attempt.
    quiz::Attempt other = attempt("Сәкен", "10", {{1, 1, 5, 5}}, QByteArray(64, 'b'));
    other.quizTitle = QStringLiteral("Басқа");
    QVERIFY(quiz::saveResult(folder, other).error.isEmpty());

    QByteArray edited = quiz::resultFileText(attempt("Жоқ", "9А", {{1, 2, 0, 1}}, hash));
    // Changes the chosen answer and the total but leaves the score at 0, so the total of 1 no
    // longer matches.
    write(folder + "/edited.result", edited.replace("answer=1 2 0 1", "answer=1 1 0 1").replace("total=0", "total=1"));
    write(folder + "/empty.result", {});
    QByteArray noise(4096, '\0');
    // Noise that is the same on each run. As 131 is odd, the formula passes through all 256 byte
    // values before it repeats, so NUL and invalid UTF-8 are among them.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 131 + 7) % 256);
    write(folder + "/noise.result", noise);
    // Starts with the right heading, so only its size, more than 1 MiB, gives a reason to refuse
    // it.
    write(folder + "/huge.result", QByteArray("Ondaskor quiz result 1\n") + QByteArray(1 << 20, 'x'));
    // Reading this link would never come to an end, so it has to be refused for what it is, not
    // for what it holds.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder + "/zero.result"));
    QVERIFY(QDir(folder).mkdir(QStringLiteral("folder.result")));
    // Without the .result ending it is not looked at, and the notes do not mention it either.
    write(folder + "/notes.txt", "the teacher's own file");
}
} // namespace

// The tests share one folder, filled once in initTestCase(), and none of them changes it. The CSV
// saved by the window test goes beside it into m_dir, so the summaries stay the same in whatever
// order the tests run.
class TestSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void csv();
    void commaSeparatedWithDecimalPoints();
    void oneQuizWithItsTexts();
    void fromTheCommandLine_data();
    void fromTheCommandLine();
    void startedFromADesktopItShowsAWindow();
    void windowSortsAndSaves();

private:
    QTemporaryDir m_dir;
    QString m_folder;
    quiz::Quiz m_quiz;
};

// Qt Test runs this before the other functions and skips them if it fails, so they can rely on the
// folder and the parsed quiz.
void TestSummary::initTestCase()
{
    common::installFontSubstitutes();
    QVERIFY(m_dir.isValid());
    quiz::ParseResult parsed = quiz::parseQuiz(kQuiz);
    QVERIFY(parsed.ok());
    m_quiz = parsed.quiz;
    // The same bytes as were parsed above, so the program started with --quiz sees the same file
    // hash as the attempts carry.
    write(m_dir.filePath(QStringLiteral("сынақ.txt")), kQuiz);
    m_folder = m_dir.filePath(QStringLiteral("нәтижелер"));
    QVERIFY(QDir().mkdir(m_folder));
    fillFolder(m_folder, m_quiz.fileHash());
}

void TestSummary::csv()
{
    const quiz::Summary summary = quiz::summarize(m_folder);
    // One note for each file refused, in order of file name. The other quiz's attempt is a good
    // result and gets none.
    QCOMPARE(summary.notes,
             (QStringList {"edited.result: пропущен: итог не сходится с баллами за ответы",
                           "empty.result: пропущен: не файл результата теста",
                           "folder.result: пропущен: не обычный файл",
                           "huge.result: пропущен: слишком большой файл",
                           "noise.result: пропущен: не файл результата теста",
                           "zero.result: пропущен: не обычный файл"}));
    // The CSV gives the start in local time, so the expected text is worked out the same way and
    // the test passes in any time zone.
    const QString date = QDateTime(QDate(2026, 12, 15), QTime(9, 0), QTimeZone::utc())
                             .toLocalTime()
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // Rows are ordered by class as text, so "10" comes before "9А", and then by name. In the
    // second table, question 1 of "Сынақ" was answered 1, 2 and not at all, with one best score
    // among three: 33 %. Question 2 has two of three: 67 %. The question texts are empty because
    // no quiz was given.
    QCOMPARE(quiz::summaryCsv(summary),
             QStringLiteral("Фамилия, имя;Класс;Дата;Тест;Баллы;Максимум;Оценка;Минуты\r\n"
                            "Сәкен;10;%1;Басқа;5;5;B;1,5\r\n"
                            "'=HYPERLINK(1);9А;%1;Сынақ;0;3;B;1,5\r\n"
                            "Бек Арман;9А;%1;Сынақ;3;3;B;1,5\r\n"
                            "\"Әлі; \"\"Ақ\"\"\";9Ә;%1;Сынақ;2;3;B;1,5\r\n"
                            "\r\n"
                            "Тест;Вопрос;Текст вопроса;Ответ 1;Ответ 2;Ответ 3;Без ответа;Лучший балл, %\r\n"
                            "Басқа;1;;1;0;0;0;100\r\n"
                            "Сынақ;1;;1;1;0;1;33\r\n"
                            "Сынақ;2;;1;2;0;0;67\r\n")
                 .arg(date));
}

void TestSummary::commaSeparatedWithDecimalPoints()
{
    // The separator decides the decimal sign as well: with a comma between fields, 1,5 becomes
    // 1.5, or it would split into two. The first heading now needs quotes, since it contains a
    // comma itself.
    const QString csv = quiz::summaryCsv(quiz::summarize(m_folder), u',');
    QVERIFY(csv.startsWith(QStringLiteral("\"Фамилия, имя\",Класс,Дата,")));
    QVERIFY(csv.contains(QStringLiteral(",Сынақ,3,3,B,1.5\r\n")));
    // The semicolon no longer calls for quoting here, but the quotation marks in the name still
    // do.
    QVERIFY(csv.contains(QStringLiteral("\"Әлі; \"\"Ақ\"\"\",9Ә,")));
}

void TestSummary::oneQuizWithItsTexts()
{
    // The quiz does two things: it leaves out attempts at other quizzes, and it supplies the
    // question texts that a result file does not hold.
    const quiz::Summary summary = quiz::summarize(m_folder, &m_quiz);
    QCOMPARE(summary.attempts.size(), 3); // not the other quiz's
    QCOMPARE(summary.questions.size(), 2);
    QCOMPARE(summary.questions.at(0).text, QStringLiteral("Бірінші?"));
    QCOMPARE(summary.questions.at(1).text, QStringLiteral("Екінші?"));
    // Counts for answers 1, 2 and 3 from index 0: one pupil chose the first and two the second.
    // Those two also make up gotBest, as the second answer has the best score of 2.
    QCOMPARE(summary.questions.at(1).chosen, (std::array<int, 3> {1, 2, 0}));
    QCOMPARE(summary.questions.at(1).gotBest, 2);
}

void TestSummary::fromTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments"); // "%1": the results folder, "%2": the quiz
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("inOutput");
    QTest::addColumn<QString>("inErrors");
    // Skipped files do not count as a failure: the CSV goes to standard output, the notes to
    // standard error, and the exit code stays 0.
    QTest::newRow("the folder") << QStringList {"--summary", "%1"} << 0 << "Бек Арман;9А;" << "edited.result: пропущен";
    QTest::newRow("one quiz, commas") << QStringList {"--summary", "%1", "--quiz", "%2", "--csv-separator", ","} << 0
                                      << "Сынақ,2,Екінші?,1,2,0,0,67" << "noise.result: пропущен";
    // Exit code 1 stands for a folder or quiz file that cannot be used; the last row shows 2 for a
    // wrong command line, together with the usage text.
    QTest::newRow("no such folder") << QStringList {"--summary", "%1/жоқ"} << 1 << QString()
                                    << "папка результатов не найдена";
    QTest::newRow("no such quiz") << QStringList {"--summary", "%1", "--quiz", "%1/жоқ.txt"} << 1 << QString()
                                  << "Ошибка обращения к файлу теста";
    QTest::newRow("a stray argument") << QStringList {"--summary", "%1", "артық"} << 2 << QString()
                                      << "Использование: Test.exe --summary";
}

void TestSummary::fromTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, inOutput);
    QFETCH(QString, inErrors);
    const QString program = QDir(qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR")).filePath(QStringLiteral("Test.exe"));
    QVERIFY2(QFile::exists(program), "the runner is built in the textbook folder");
    // The paths are known only at run time, so the placeholders from the table are filled in here,
    // in the fetched copy.
    for (QString &argument : arguments)
        argument = argument.replace(QStringLiteral("%1"), m_folder)
                       .replace(QStringLiteral("%2"), m_dir.filePath(QStringLiteral("сынақ.txt")));
    QProcess process;
    // QProcess connects the output through pipes, which is why the program prints the CSV here
    // instead of opening its window.
    process.start(program, arguments);
    QVERIFY(process.waitForFinished());
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(output.contains(inOutput), qPrintable(output));
    QVERIFY2(errors.contains(inErrors), qPrintable(errors));
}

void TestSummary::startedFromADesktopItShowsAWindow()
{
    // A menu or a file manager gives the program no terminal and no pipe for
    // its output: the summary then opens in a window and waits for the teacher.
    const QString program = QDir(qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR")).filePath(QStringLiteral("Test.exe"));
    QVERIFY2(QFile::exists(program), "the runner is built in the textbook folder");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes the program believe that there is a desktop, while the offscreen platform below lets
    // it run without a real display.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    // The null device is neither a terminal nor a pipe, which is the condition for the window. The
    // default pipe would make the program print, as in fromTheCommandLine().
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, {QStringLiteral("--summary"), m_folder});
    QVERIFY(process.waitForStarted());
    // Printing the CSV would have ended it at once.
    QVERIFY(!process.waitForFinished(3000));
    // Nobody will close that window, so the program is ended by force and then waited for;
    // otherwise the QProcess would be destroyed with it still running.
    process.kill();
    process.waitForFinished();
}

void TestSummary::windowSortsAndSaves()
{
    quiz::SummaryWindow window(quiz::summarize(m_folder), m_folder, u';');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("Attempts"));
    QVERIFY(table);
    // The four good results; the refused files appear only in the notes below the name "Notes".
    QCOMPARE(table->rowCount(), 4);
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("Notes"))->text().contains(QStringLiteral("noise.result")));

    // A click on "Баллы" sorts by the score, as numbers.
    QHeaderView *header = table->horizontalHeader();
    // Counted from 0, in the same order as the columns of the CSV.
    const int scoreColumn = 4;
    // The click goes to the viewport because that is the part of a header view that receives the
    // mouse.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(scoreColumn) + 5, header->height() / 2));
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->item(row, 0)->text();
    // Which way the first click sorts depends on the state of the header before it, so both
    // directions are accepted. The scores 0, 2, 3 and 5 all differ, so each direction has exactly
    // one right order.
    const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
    QStringList expected {"'=HYPERLINK(1)", "Әлі; \"Ақ\"", "Бек Арман", "Сәкен"};
    if (!ascending)
        std::reverse(expected.begin(), expected.end());
    QCOMPARE(names, expected);

    // "Сохранить CSV…" asks where, and writes the CSV there.
    const QString target = m_dir.filePath(QStringLiteral("сводка.csv"));
    // Set up before the click, because the click does not return until the modal dialog is closed.
    // The timer fires inside the dialog's own event loop and waits there until the dialog is the
    // active modal widget.
    QTimer::singleShot(0, this, [target] {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        dialog->selectFile(target);
        // Called by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("SaveButton")), Qt::LeftButton);
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file begins with a UTF-8 byte order mark, by which spreadsheets recognise the encoding.
    // The rows keep the order of the summary, although the table has just been sorted by score.
    QCOMPARE(saved.readAll(), "\xEF\xBB\xBF" + quiz::summaryCsv(quiz::summarize(m_folder)).toUtf8());
}

// The summary window needs a QApplication, which this macro creates.
QTEST_MAIN(TestSummary)
#include "tst_summary.moc"
