// The sample runner as the page's run button uses it: real Free Pascal runs
// of small programs, their output, the compiler's errors at the student's own
// line with their Kazakh explanation, run-time errors, and the limits that
// keep a student's program from hanging the textbook or reaching outside its
// folder.
#include "shell/SampleLibrary.h"
#include "shell/SampleRunner.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using shell::SampleResult;
using shell::SampleRunner;
using Outcome = shell::SampleResult::Outcome;

// The data table of runs() carries Outcome values inside QVariants, so the type is made known to
// the meta-type system here, at global scope and ahead of its first use as a column.
Q_DECLARE_METATYPE(Outcome)

namespace {

// A program of the textbook's shape: the student's code goes where the mark is,
// after a few lines of the wrapping, as on a page.
const QString Program = QStringLiteral("program sample;\n{$mode delphi}{$H+}\nuses SysUtils, Classes, vclstub;\n"
                                       "{@CODE@}\n");

// Both the run-time support and the test data come from the built textbook. With the variable
// unset the path starts at /content/runner/, and the existence check in initTestCase() is what
// tells the reader so.
QString runnerFile(const QString &name)
{
    return qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR") + QStringLiteral("/content/runner/") + name;
}

} // namespace

// Tests get a runner of their own from makeRunner(), so a compiler path set in one does not reach
// the next. Where only the answer matters they go through run(); the two tests that look at timing
// or at replaced runs call start() and watch the finished signal themselves.
class TestSampleRunner : public QObject
{
    Q_OBJECT

private:
    // Turns the asynchronous runner into a plain call: it starts the program, lets the event loop
    // turn until finished arrives, and returns the result the signal carried. If 20 seconds pass
    // without a signal the caller gets a default-constructed result, so its own comparisons have
    // to notice.
    SampleResult run(SampleRunner &runner, const QString &code, const QString &input = {},
                     const QString &program = Program)
    {
        // The spy is connected before start(), so an answer that comes at once is recorded too.
        QSignalSpy finished(&runner, &SampleRunner::finished);
        const int id = runner.start(program, code, input);
        // isEmpty() is asked first because wait() looks only for a new signal: with the answer
        // already recorded it would sit out the full 20 seconds. A wait() that times out returns
        // false and ends the loop.
        while (finished.isEmpty() && finished.wait(20000)) { }
        if (finished.isEmpty())
            return {};
        // On a mismatch QCOMPARE executes a bare return, which does not compile in a function that
        // returns a SampleResult. The lambda gives it a void function to leave; the failure is
        // recorded there and run() carries on.
        [&] { QCOMPARE(finished.first().at(0).toInt(), id); }();
        return finished.first().at(1).value<SampleResult>();
    }

    std::unique_ptr<SampleRunner> makeRunner()
    {
        return std::make_unique<SampleRunner>(runnerFile(QStringLiteral("vclstub.pas")),
                                              runnerFile(QStringLiteral("explanations.txt")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before the first spy: the result is stored in the spy's argument list as a
        // QVariant and read back with value<SampleResult>().
        qRegisterMetaType<shell::SampleResult>();
        // A skip in initTestCase() skips the whole class, including the tests that set a compiler
        // path of their own. It also returns before the check for the built content below.
        if (!makeRunner()->hasCompiler())
            QSKIP("fpc is not installed (Debian package fp-compiler)");
        QVERIFY2(QFile::exists(runnerFile(QStringLiteral("vclstub.pas"))), "build the content target first");
    }

    void runs_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("line"); // of the first message; -1: no message
        QTest::addColumn<QString>("message"); // a part of the compiler's or the run's message
        QTest::addColumn<QString>("explanation"); // a part of the Kazakh explanation

        // The last WriteLn ends its line, yet the expected output stops at 42: the result comes
        // without the final line break. The Kazakh text also checks that UTF-8 survives the way
        // from source to output.
        QTest::newRow("a console program") << "begin\n  WriteLn('Сәлем, әлем!');\n  WriteLn(2 * 21);\nend."
                                           << "" << Outcome::Finished << "Сәлем, әлем!\n42" << -1 << "" << "";
        // Each ReadLn takes one line of the input, so Name gets the first and N gets 21, printed
        // doubled as 42. The last line needs no line break after it.
        QTest::newRow("ReadLn reads the input field")
            << "var\n  Name: string;\n  N: Integer;\nbegin\n  ReadLn(Name);\n  ReadLn(N);\n  WriteLn(Name, ' ', N * 2);\nend."
            << "Айгүл\n21" << Outcome::Finished << "Айгүл 42" << -1 << "" << "";
        // There is no WriteLn here: the four lines come from ShowMessage, a Caption, Lines.Add and
        // a second Caption. That last one shows that InputBox returned the input line and not its
        // default.
        QTest::newRow("messages, captions and lines in their order")
            << "var\n  L: TLabel;\n  M: TMemo;\nbegin\n  SampleTrace := True;\n  L := TLabel.Create(nil);\n"
               "  M := TMemo.Create(nil);\n  ShowMessage('бір');\n  L.Caption := 'екі';\n  M.Lines.Add('үш');\n"
               "  L.Caption := InputBox('', '', 'жоқ');\nend."
            << "төрт" << Outcome::Finished << "бір\nекі\nүш\nтөрт" << -1 << "" << "";
        QTest::newRow("identifier not found") << "var\n  X: Integer;\nbegin\n  X := Y + 1;\nend." << ""
                                              << Outcome::CompileError << "" << 4 << "Identifier not found \"Y\""
                                              << "жарияланбаған";
        QTest::newRow("; expected") << "var\n  X: Integer;\nbegin\n  X := 1\n  WriteLn(X);\nend." << ""
                                    << Outcome::CompileError << "" << 5 << "\";\" expected" << "нүктелі үтір";
        QTest::newRow("type mismatch") << "var\n  X: Integer;\nbegin\n  X := 'бес';\nend." << ""
                                       << Outcome::CompileError << "" << 4 << "Incompatible types"
                                       << "Типтер сәйкес емес";
        QTest::newRow(":= in a condition") << "var\n  X: Integer;\nbegin\n  X := 1;\n  if X := 1 then\n    X := 2;\nend."
                                           << "" << Outcome::CompileError << "" << 5 << "\":=\" found"
                                           << "«=» белгісімен";
        QTest::newRow("= as an assignment") << "var\n  X: Integer;\nbegin\n  X = 1;\nend." << ""
                                            << Outcome::CompileError << "" << 4 << "Illegal expression" << "«:=»";
        QTest::newRow("missing end") << "var\n  X: Integer;\nbegin\n  if X > 1 then\n  begin\n    X := 2;\nend." << ""
                                     << Outcome::CompileError << "" << 7 << "expected" << "end-і жетіспейді";
        QTest::newRow("unterminated string") << "begin\n  WriteLn('Сәлем);\nend." << "" << Outcome::CompileError << ""
                                             << 2 << "String exceeds line" << "Жол жабылмаған";
        QTest::newRow("wrong number of parameters") << "begin\n  WriteLn(IntToStr(1, 2));\nend." << ""
                                                    << Outcome::CompileError << "" << 2 << "Wrong number of parameters"
                                                    << "параметрлер саны";
        QTest::newRow("else after ;") << "var\n  X: Integer;\nbegin\n  X := 1;\n  if X > 0 then\n    X := 2;\n"
                                         "  else\n    X := 3;\nend."
                                      << "" << Outcome::CompileError << "" << 7 << "\"ELSE\" found"
                                      << "else сөзінің алдына";
        // What was printed before the error must still be in the output. Zero goes through a
        // variable so that the division fails while running; a constant zero could be rejected by
        // the compiler.
        QTest::newRow("division by zero") << "var\n  X, Y: Integer;\nbegin\n  WriteLn('бастадық');\n  Y := 0;\n"
                                             "  X := 10 div Y;\n  WriteLn(X);\nend."
                                          << "" << Outcome::RunError << "бастадық" << 6 << "EDivByZero"
                                          << "Нөлге бөлуге болмайды";
        // The index 4 is kept in a variable so that the program compiles and fails only when run.
        // Program itself has no range-check directive, so the check depends on how the runner
        // builds the sample.
        QTest::newRow("range check") << "var\n  A: array[1..3] of Integer;\n  I: Integer;\nbegin\n  I := 4;\n  A[I] := 1;\nend."
                                     << "" << Outcome::RunError << "" << 6 << "Range check error" << "аралықтан шықты";
        // The exception is raised inside the library's StrToInt, but the line expected is the
        // student's line that called it.
        QTest::newRow("StrToInt of a word") << "begin\n  WriteLn(StrToInt('он'));\nend." << "" << Outcome::RunError << ""
                                            << 2 << "is an invalid integer" << "бүтін сан емес";
        QTest::newRow("StrToInt of the input") << "var\n  S: string;\nbegin\n  ReadLn(S);\n  WriteLn(StrToInt(S) + 1);\nend."
                                               << "41" << Outcome::Finished << "42" << -1 << "" << "";
        QTest::newRow("a unit's sections and uses are the page's, not errors")
            << "uses Dialogs;\nbegin\n  WriteLn('ok');\n  X;\nend." << "" << Outcome::CompileError << "" << 4
            << "Identifier not found \"X\"" << "";
    }

    // A negative line marks a row that must succeed without messages. For the others only the
    // first message is compared, since one mistake can make the compiler report several.
    void runs()
    {
        QFETCH(QString, code);
        QFETCH(QString, input);
        QFETCH(Outcome, outcome);
        QFETCH(QString, output);
        QFETCH(int, line);
        QFETCH(QString, message);
        QFETCH(QString, explanation);
        auto runner = makeRunner();
        const SampleResult result = run(*runner, code, input);
        QCOMPARE(result.output, output);
        QCOMPARE(result.outcome, outcome);
        if (line < 0) {
            QVERIFY(result.messages.isEmpty());
            // The time has a decimal comma and exactly two decimals, as in 0,12.
            static const QRegularExpression finished(QStringLiteral("^Бағдарлама \\d+,\\d\\d с ішінде аяқталды$"));
            QVERIFY2(finished.match(result.summary).hasMatch(), qPrintable(result.summary));
            return;
        }
        QVERIFY(!result.messages.isEmpty());
        const shell::SampleMessage &first = result.messages.first();
        QVERIFY2(first.message.contains(message), qPrintable(first.message));
        QCOMPARE(first.line, line);
        QVERIFY2(first.explanation.contains(explanation), qPrintable(first.explanation));
    }

    // A program that never ends is stopped at the limit; the caller's thread
    // is never blocked while it runs.
    void infiniteLoopIsStopped()
    {
        auto runner = makeRunner();
        QElapsedTimer clock;
        clock.start();
        QSignalSpy finished(runner.get(), &SampleRunner::finished);
        runner->start(Program, QStringLiteral("begin\n  while True do ;\nend."), {});
        // start() has to return before the compiling and the run are done; a start() that waited
        // for either would hold up the caller's event loop.
        QVERIFY(clock.elapsed() < 200);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        const auto result = finished.first().at(1).value<SampleResult>();
        QCOMPARE(result.outcome, Outcome::TimedOut);
        QCOMPARE(result.summary, QStringLiteral("Бағдарлама 5 секундта аяқталмады: шексіз цикл болуы мүмкін"));
        // The clock also covers compiling, so the bound is well above the 5 seconds the program
        // itself is given.
        QVERIFY(clock.elapsed() < 12000);
    }

    void outputFloodIsCapped()
    {
        auto runner = makeRunner();
        const SampleResult result
            = run(*runner, QStringLiteral("begin\n  while True do\n    WriteLn('тасқын тасқын тасқын');\nend."));
        // The program never ends by itself, yet reaching the cap counts as Finished and not
        // TimedOut; truncated is what tells the two endings apart.
        QCOMPARE(result.outcome, Outcome::Finished);
        QVERIFY(result.truncated);
        // The cap is in bytes, not characters. One printed line is 21 characters but 39 bytes in
        // UTF-8, so comparing the string's length would let through nearly twice as much.
        QVERIFY(result.output.toUtf8().size() <= SampleRunner::OutputCap);
        QVERIFY(result.output.startsWith(QStringLiteral("тасқын")));
        QVERIFY2(result.summary.contains(QStringLiteral("64 КБ")), qPrintable(result.summary));
    }

    // fpFork gives a negative number on failure, 0 in the child and the child's number in the
    // parent, so each possible ending prints its own word. The unit it needs is added by replacing
    // "vclstub;" in a copy of Program; if that text changes there, the replacement does nothing
    // and the sample no longer compiles.
    void forkIsRefused()
    {
        auto runner = makeRunner();
        const SampleResult result = run(*runner,
                                        QStringLiteral("var\n  P: Integer;\nbegin\n  P := fpFork;\n"
                                                       "  if P < 0 then\n    WriteLn('refused')\n"
                                                       "  else if P = 0 then\n    WriteLn('child')\n"
                                                       "  else\n    WriteLn('parent');\nend."),
                                        {}, QString(Program).replace(QStringLiteral("vclstub;"), QStringLiteral("vclstub, BaseUnix;")));
        // The refusal is just a failed call: the program sees the error, goes on and ends
        // normally.
        QCOMPARE(result.outcome, Outcome::Finished);
        QCOMPARE(result.output, QStringLiteral("refused"));
    }

    // Creating a socket sends nothing, so the result does not depend on whether the machine has a
    // connection.
    void networkIsRefused()
    {
        auto runner = makeRunner();
        const SampleResult result
            = run(*runner, QStringLiteral("begin\n  if fpSocket(AF_INET, SOCK_STREAM, 0) < 0 then\n"
                                          "    WriteLn('no network')\n  else\n    WriteLn('socket');\nend."),
                  {}, QString(Program).replace(QStringLiteral("vclstub;"), QStringLiteral("vclstub, Sockets;")));
        QCOMPARE(result.output, QStringLiteral("no network"));
    }

    // The sample's folder is its whole file system where the system lets the
    // runner make one; the folder goes when the run ends.
    void filesStayInTheSampleFolder()
    {
        QTemporaryDir temp;
        const QByteArray oldTemp = qgetenv("TMPDIR");
        // Set before the runner is made, so that its temporary files land in a folder the test can
        // list.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        auto runner = makeRunner();
        const QString outside = temp.path() + QStringLiteral("/escaped.txt");
        // In an isolated run the outside path does not exist for the program, so the first Rewrite
        // raises EInOutError and neither inside.txt nor the last WriteLn is reached.
        const SampleResult result = run(*runner,
                                        QStringLiteral("var\n  F: TextFile;\nbegin\n  AssignFile(F, '%1');\n"
                                                       "  Rewrite(F);\n  WriteLn(F, 'out');\n  CloseFile(F);\n"
                                                       "  AssignFile(F, 'inside.txt');\n  Rewrite(F);\n"
                                                       "  CloseFile(F);\n  WriteLn('wrote');\nend.")
                                            .arg(outside));
        const QStringList left = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Put back before the checks, because a failed check or a skip leaves the function at once
        // and later tests would inherit a folder that is already deleted.
        qputenv("TMPDIR", oldTemp);
        // Only the compiled unit, kept for the session, stays in the temporary folder.
        QCOMPARE(left.size(), 1);
        if (!runner->isolated())
            QSKIP("the system refuses new namespaces here: runs are limited but see the whole file system");
        QVERIFY(!QFile::exists(outside));
        QCOMPARE(result.outcome, Outcome::RunError);
        QVERIFY(result.messages.first().message.contains(QStringLiteral("EInOutError")));
    }

    void withoutCompilerTellsHowToInstall()
    {
        auto runner = makeRunner();
        runner->setCompiler(QStringLiteral("/nonexistent/fpc"));
        const SampleResult result = run(*runner, QStringLiteral("begin\nend."));
        QCOMPARE(result.outcome, Outcome::NoCompiler);
        QVERIFY(result.summary.contains(QStringLiteral("sudo apt install fp-compiler")));
    }

    // A compiler that cannot be started still gets an answer, not a wait forever.
    void compilerThatCannotStartIsReported()
    {
        QTemporaryDir notAProgram;
        auto runner = makeRunner();
        // A folder exists but cannot be executed, so this is Failed, unlike the path that does not
        // exist at all, which gives NoCompiler.
        runner->setCompiler(notAProgram.path());
        const SampleResult result = run(*runner, QStringLiteral("begin\nend."));
        QCOMPARE(result.outcome, Outcome::Failed);
        QVERIFY2(result.summary.startsWith(QStringLiteral("Бағдарламаны іске қосу мүмкін болмады")),
                 qPrintable(result.summary));
    }

    // A second run started while one runs replaces it: only its answer comes.
    void newRunReplacesRunningOne()
    {
        auto runner = makeRunner();
        QSignalSpy finished(runner.get(), &SampleRunner::finished);
        runner->start(Program, QStringLiteral("begin\n  while True do ;\nend."), {});
        // No events are handled between the two calls, so the first run is replaced right after it
        // was asked for. The ids tell whose answer arrived.
        const int second = runner->start(Program, QStringLiteral("begin\n  WriteLn('екінші');\nend."), {});
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        // Handles what is still queued, so that an answer from the first run would be counted too.
        QTest::qWait(0);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toInt(), second);
        QCOMPARE(finished.first().at(1).value<SampleResult>().output, QStringLiteral("екінші"));
    }

    // The page's own samples: one stated output, one handler traced.
    void pageSamples()
    {
        shell::SampleLibrary library;
        QVERIFY(library.load(runnerFile(QStringLiteral("samples.json"))));
        const shell::SampleDefinition *stated = library.find(QStringLiteral("3/27.htm"), 4);
        QVERIFY(stated);
        // Not every sample need have a stated output; expected is checked here because it is
        // dereferenced below.
        QVERIFY(stated->expected);
        auto runner = makeRunner();
        SampleResult result = run(*runner, stated->code, {}, stated->program);
        QCOMPARE(result.output, *stated->expected);
        // Edited by the student: the error is at the line of the student's code.
        QString edited = stated->code;
        const int lineOfBegin = int(edited.left(edited.indexOf(QStringLiteral("begin"))).count(u'\n')) + 1;
        edited.replace(edited.indexOf(QStringLiteral("begin")), 5, QStringLiteral("begin\n  Undeclared := 1;"));
        result = run(*runner, edited, {}, stated->program);
        QCOMPARE(result.outcome, Outcome::CompileError);
        QCOMPARE(result.messages.first().line, lineOfBegin + 1);
    }
};

// No window is needed, but the runner's signals and the waits need an event loop, which the core
// application gives without a display.
QTEST_GUILESS_MAIN(TestSampleRunner)
#include "tst_samplerunner.moc"
