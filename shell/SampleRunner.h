// Runs a student's Object Pascal sample: the code is put into its page's
// program (the wrapping the content check makes), compiled with Free Pascal in
// Delphi mode against the textbook's unit of form stand-ins, and run in a
// fresh temporary folder with limits, without blocking the caller's thread.
// Window-free: the page bridge and the content check's runner both use it.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QString>

#include <memory>

class QProcess;
class QTemporaryDir;

namespace shell {

// One line of the table that explains the compiler's and the run's messages:
// a message that matches pattern gets explanation (Kazakh).
struct MessageExplanation
{
    QRegularExpression pattern;
    QString explanation;
};

// Reads the table: one "pattern<TAB>explanation" a line, # starts a comment.
QList<MessageExplanation> readExplanations(const QString &filePath);
// The explanation of the first line of the table that matches, or "".
QString explain(const QList<MessageExplanation> &table, const QString &message);

struct SampleMessage
{
    int line = 0; // in the student's code, from 1; 0: outside it
    int column = 0;
    QString message; // the compiler's or the run's own words
    QString explanation;
};

struct SampleResult
{
    enum class Outcome {
        Finished,     // ran to its end
        CompileError, // messages hold the compiler's errors
        RunError,     // stopped by an error (messages hold it) or a signal
        TimedOut,     // stopped after the time limit
        NoCompiler,   // fpc is not installed
        Failed,       // the folder or the programs could not be made
    };
    Outcome outcome = Outcome::Failed;
    QString output;          // what the program printed, without the run error's report
    bool truncated = false;  // output was cut at the cap
    qint64 milliseconds = 0; // the program's run, without compiling
    QList<SampleMessage> messages;
    // The line the student reads under the output:
    // "Бағдарлама 0,12 с ішінде аяқталды" and the like.
    QString summary;
};

class SampleRunner : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SampleRunner)

public:
    static constexpr int TimeLimitMs = 5000;
    static constexpr qsizetype OutputCap = 64 * 1024;
    static constexpr char CodeMark[] = "{@CODE@}";

    // unitFile: the textbook's unit (vclstub.pas), compiled once per session;
    // explanationsFile: the table of explanations.
    SampleRunner(const QString &unitFile, const QString &explanationsFile, QObject *parent = nullptr);
    ~SampleRunner() override;

    // The compiler's path; by default fpc as found on PATH.
    void setCompiler(const QString &path) { m_compiler = path; }
    QString compiler() const { return m_compiler; }
    bool hasCompiler() const;

    // Starts a run of code placed at the CodeMark of program, with input as
    // the program's standard input. finished(id) tells the result; a run
    // started while another runs stops the other first.
    int start(const QString &program, const QString &code, const QString &input);
    bool isRunning() const;

    // Whether runs are cut off from the network and the file system outside
    // their folder here (a new namespace and root folder): known after the
    // first run.
    bool isolated() const { return m_isolated; }

Q_SIGNALS:
    void finished(int id, const shell::SampleResult &result);

private:
    struct Run;
    QProcess *newProcess();
    void compileUnit();
    void compileSample();
    void runProgram();
    void finish(SampleResult result);
    QList<SampleMessage> compilerMessages(const QString &output) const;

    QString m_unitFile;
    QString m_compiler;
    QList<MessageExplanation> m_explanations;
    std::unique_ptr<QTemporaryDir> m_unitDir; // the compiled unit, kept for the session
    bool m_unitReady = false;
    bool m_isolated = false;
    int m_lastId = 0;
    std::unique_ptr<Run> m_run;
};

// The code as the wrapping takes it, line for line: a unit's section words,
// the form's resource line and the uses clause are blanked.
QString placeableCode(const QString &code);

// "0,12" seconds, as the summary writes them.
QString secondsText(qint64 milliseconds);

} // namespace shell

Q_DECLARE_METATYPE(shell::SampleResult)
