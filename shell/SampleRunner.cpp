/*
 * Compiles a student's sample with Free Pascal and runs it in a restricted child process, one run
 * at a time. start() puts the code into its program and queues the first step; from there the
 * finished handler of one process begins the next: compileUnit() if the shared unit is not ready,
 * compileSample(), runProgram(). A failing step, or the last one, calls finish(), which destroys
 * the run's state and emits the result; a run replaced by a newer start() gets no answer. The
 * steps share m_run, which is set exactly while a run is under way.
 */
#include "shell/SampleRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace shell {

namespace {

const QString TimedOutText = QStringLiteral("Бағдарлама 5 секундта аяқталмады: шексіз цикл болуы мүмкін");
const QString FinishedText = QStringLiteral("Бағдарлама %1 с ішінде аяқталды");
const QString CompileErrorText = QStringLiteral("Компилятор қате тапты: бағдарлама іске қосылмады");
const QString RunErrorText = QStringLiteral("Бағдарлама қатемен тоқтады (%1 с)");
const QString TruncatedText = QStringLiteral("Шығыс 64 КБ-тан асты: қалғаны көрсетілмейді, бағдарлама тоқтатылды");
const QString NoCompilerText = QStringLiteral(
    "Free Pascal компиляторы орнатылмаған. Оны орнату үшін: sudo apt install fp-compiler");
const QString FailedText = QStringLiteral("Бағдарламаны іске қосу мүмкін болмады: %1");

// What the sandboxed child needs, made before the fork: after it, the child
// only makes system calls.
struct Sandbox
{
    char folder[4096] = {};
    char uidMap[64] = {};
    char gidMap[64] = {};
    int reportFd = -1; // the child writes '1' when cut off from network and files
};

// Uses plain system calls because it runs between fork and exec, where locks held by the parent's
// other threads may never be released.
void writeFile(const char *path, const char *text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    const ssize_t written = ::write(fd, text, strlen(text));
    Q_UNUSED(written);
    ::close(fd);
}

void limit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit value{soft, hard};
    ::setrlimit(resource, &value);
}

// New processes are refused: a sample that forks gets an error, not a child.
void refuseNewProcesses()
{
#if defined(__x86_64__)
    constexpr unsigned arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned arch = AUDIT_ARCH_AARCH64;
#else
    return;
#endif
    // The kernel runs this for each system call. It ends the process if the architecture differs,
    // since the numbers would mean other calls there, then compares the number with each refused
    // one. Jump offsets count the instructions skipped: the first clone test is the fifth of
    // twelve, so skipping 6 lands on the last, the EPERM answer, and each later test skips one
    // fewer. The #else branches repeat clone to keep that count. A new test means raising the
    // offsets of those before it.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 6, 0),
#ifdef SYS_clone3
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 5, 0),
#else
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 5, 0),
#endif
#ifdef SYS_fork
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fork, 4, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_vfork, 3, 0),
#else
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 4, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 3, 0),
#endif
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_ptrace, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
    };
    // PR_SET_NO_NEW_PRIVS has to come before the filter: without it the kernel refuses a filter
    // from an unprivileged process.
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program);
}

// In the child, between fork and exec.
void enterSandbox(const Sandbox &sandbox)
{
    // With a TimeLimitMs of 5000 the soft limit is 6 s and the hard one 7 s. They count processor
    // time, the parent's timer real time, so a program that only sleeps is stopped by the timer.
    const int seconds = SampleRunner::TimeLimitMs / 1000;
    limit(RLIMIT_CPU, seconds + 1, seconds + 2); // the parent's timer stops it first
    limit(RLIMIT_AS, 512u << 20, 512u << 20);
    limit(RLIMIT_FSIZE, 1u << 20, 1u << 20);
    limit(RLIMIT_NOFILE, 32, 32);
    limit(RLIMIT_CORE, 0, 0);
    bool isolated = false;
    // The order matters: chdir() makes the run's folder the current one, a new user namespace
    // gives an ordinary user the right to chroot(".") into it, and chdir("/") then moves inside
    // the new root. ./sample can still be started, as its folder is now the root.
    if (::chdir(sandbox.folder) == 0) {
        // As root a new network namespace is ours to make; otherwise a new
        // user namespace gives the right to make it (where the system allows).
        bool ownNamespace = ::unshare(CLONE_NEWNET) == 0;
        if (!ownNamespace && ::unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0) {
            // Linux lets an unprivileged process write gid_map only after setgroups has been
            // denied. Maps such as "1000 1000 1" keep the user's own ids in the new namespace. All
            // three files must be written before chroot() hides /proc.
            writeFile("/proc/self/setgroups", "deny");
            writeFile("/proc/self/uid_map", sandbox.uidMap);
            writeFile("/proc/self/gid_map", sandbox.gidMap);
            ownNamespace = true;
        }
        // The sample's folder becomes its whole file system: the program is
        // linked statically and needs nothing else.
        isolated = ownNamespace && ::chroot(".") == 0 && ::chdir("/") == 0;
    }
    limit(RLIMIT_NPROC, 0, 0);
    // The parent reads this byte into m_isolated when the program ends; the run goes on with
    // either answer.
    if (sandbox.reportFd >= 0) {
        const ssize_t written = ::write(sandbox.reportFd, isolated ? "1" : "0", 1);
        Q_UNUSED(written);
    }
    refuseNewProcesses();
}

// FPC's report of an exception nobody handled: the class and message line,
// then the addresses.
const QRegularExpression UnhandledLine(QStringLiteral(R"(^An unhandled exception occurred at \$[0-9A-Fa-f]+:\s*$)"));
const QRegularExpression ExceptionLine(QStringLiteral(R"(^(E\w+|Exception): (.*)$)"));
const QRegularExpression AddressLine(QStringLiteral(R"(^\s*\$[0-9A-Fa-f]+(\s.*)?$)"));
const QRegularExpression TraceLine(QStringLiteral(R"(line (\d+) of sample\.pas)"));
const QRegularExpression RuntimeErrorLine(QStringLiteral(R"(^Runtime error (\d+) at \$[0-9A-Fa-f]+\s*$)"));
// "sample.pas(12,5) Error: text" gives 12, 5, Error and text; the column may be missing and is
// then empty.
const QRegularExpression CompilerLine(QStringLiteral(R"(^sample\.pas\((\d+)(?:,(\d+))?\) (Error|Fatal): (.*)$)"));

} // namespace

// The state of one run. Destroying it removes the temporary folder, but the process must be ended
// and reportFd closed beforehand, as nothing here does that by itself.
struct SampleRunner::Run
{
    int id = 0;
    QString program;
    int firstCodeLine = 1; // the program's line of the student's first line
    int codeLines = 0;
    QByteArray input;
    QTemporaryDir folder;
    QPointer<QProcess> process;
    QTimer timer;
    QElapsedTimer clock;
    QByteArray output;
    bool truncated = false;
    bool timedOut = false;
    // The reading end of the sandbox's report pipe; -1 when there is none.
    int reportFd = -1;
};

// The unit's path is made absolute because the compiler runs in another folder. fpc is looked up
// only here, so one installed later is not seen by this runner.
SampleRunner::SampleRunner(const QString &unitFile, const QString &explanationsFile, QObject *parent)
    : QObject(parent), m_unitFile(QFileInfo(unitFile).absoluteFilePath()),
      m_compiler(QStandardPaths::findExecutable(QStringLiteral("fpc"))),
      m_explanations(readExplanations(explanationsFile))
{ }

SampleRunner::~SampleRunner()
{
    // Disconnected before the kill, so that no handler runs on a runner being destroyed; the wait
    // lets the child end before its folder goes.
    if (m_run && m_run->process) {
        m_run->process->disconnect(this);
        m_run->process->kill();
        m_run->process->waitForFinished(1000);
    }
    if (m_run && m_run->reportFd >= 0)
        ::close(m_run->reportFd);
}

bool SampleRunner::hasCompiler() const
{
    return !m_compiler.isEmpty() && QFileInfo(m_compiler).isExecutable();
}

bool SampleRunner::isRunning() const
{
    return m_run != nullptr;
}

int SampleRunner::start(const QString &program, const QString &code, const QString &input)
{
    if (m_run) {
        if (m_run->process) {
            m_run->process->disconnect(this);
            m_run->process->kill();
            m_run->process->waitForFinished(1000);
            m_run->process->deleteLater();
        }
        if (m_run->reportFd >= 0)
            ::close(m_run->reportFd);
        m_run.reset();
    }
    m_run = std::make_unique<Run>();
    Run &run = *m_run;
    run.id = ++m_lastId;
    const qsizetype mark = program.indexOf(QLatin1String(CodeMark));
    const QString placed = placeableCode(code);
    run.program = mark < 0 ? program : QString(program).replace(mark, qstrlen(CodeMark), placed);
    run.firstCodeLine = mark < 0 ? 0 : int(program.left(mark).count(u'\n')) + 1;
    run.codeLines = int(placed.count(u'\n')) + 1;
    run.input = input.toUtf8();
    // The last line is completed, so "5" is sent as "5\n"; empty input stays empty, and the
    // program meets the end of input at once.
    if (!run.input.isEmpty() && !run.input.endsWith('\n'))
        run.input += '\n';
    run.timer.setSingleShot(true);
    const int id = run.id;
    // Always answer from the event loop, never within start().
    QTimer::singleShot(0, this, [this, id] {
        // A later start() may have replaced the run before this fires; the id tells them apart.
        if (!m_run || m_run->id != id)
            return;
        if (!hasCompiler()) {
            SampleResult result;
            result.outcome = SampleResult::Outcome::NoCompiler;
            result.summary = NoCompilerText;
            finish(result);
        } else if (!m_run->folder.isValid()) {
            SampleResult result;
            result.summary = FailedText.arg(m_run->folder.errorString());
            finish(result);
        } else if (m_unitReady) {
            compileSample();
        } else {
            compileUnit();
        }
    });
    return id;
}

QProcess *SampleRunner::newProcess()
{
    auto *process = new QProcess(this);
    m_run->process = process;
    process->setProcessChannelMode(QProcess::MergedChannels);
    // A program that cannot start (missing, not executable) emits no finished().
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by finished() and handled there; answering
        // here too would finish the run twice.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        SampleResult result;
        result.summary = FailedText.arg(process->program() + QStringLiteral(": ") + process->errorString());
        finish(result);
    });
    return process;
}

// Needed once for the runner: the compiled unit stays in m_unitDir for later samples. If this
// fails or is killed, m_unitReady stays false and the next run tries again in a fresh folder.
void SampleRunner::compileUnit()
{
    m_unitDir = std::make_unique<QTemporaryDir>();
    QProcess *process = newProcess();
    process->setWorkingDirectory(m_unitDir->path());
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status == QProcess::NormalExit && exitCode == 0) {
            m_unitReady = true;
            compileSample();
            return;
        }
        SampleResult result;
        result.summary = FailedText.arg(QString::fromUtf8(process->readAll()).trimmed().right(400));
        finish(result);
    });
    process->start(m_compiler, {QStringLiteral("-Mdelphi"), QStringLiteral("-ve"),
                                QStringLiteral("-FU") + m_unitDir->path(), m_unitFile});
}

// Needs the compiled unit in m_unitDir. -Fu (where units are looked for) and -FU (where compiled
// ones are written) differ only in case. The sample's own files go to the run's folder and vanish
// with it.
void SampleRunner::compileSample()
{
    Run &run = *m_run;
    const QString dir = run.folder.path();
    QFile source(dir + QStringLiteral("/sample.pas"));
    if (!source.open(QIODevice::WriteOnly) || source.write(run.program.toUtf8()) < 0) {
        SampleResult result;
        result.summary = FailedText.arg(source.errorString());
        finish(result);
        return;
    }
    source.close();
    QProcess *process = newProcess();
    process->setWorkingDirectory(dir); // the compiler leaves its link script there
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        const QString output = QString::fromUtf8(process->readAll());
        if (status == QProcess::NormalExit && exitCode == 0) {
            runProgram();
            return;
        }
        SampleResult result;
        result.outcome = SampleResult::Outcome::CompileError;
        result.messages = compilerMessages(output);
        // When no line of the output can be parsed, its last 400 characters are shown as one
        // message without a position.
        if (result.messages.isEmpty())
            result.messages.append({0, 0, output.trimmed().right(400), {}});
        result.summary = CompileErrorText;
        finish(result);
    });
    // Range checks on: an index past an array's end stops the run with an
    // error a beginner can read, instead of writing over other variables.
    // Line information: a run error names the line it happened at.
    process->start(m_compiler,
                   {QStringLiteral("-Mdelphi"), QStringLiteral("-ve"), QStringLiteral("-Cr"), QStringLiteral("-gl"),
                    QStringLiteral("-Fu") + m_unitDir->path(), QStringLiteral("-FU") + dir, QStringLiteral("-FE") + dir,
                    QStringLiteral("sample.pas")});
}

void SampleRunner::runProgram()
{
    Run &run = *m_run;
    // Shared with the process's child modifier, which keeps it alive after this method returns.
    auto sandbox = std::make_shared<Sandbox>();
    const QByteArray folder = QFile::encodeName(run.folder.path());
    qstrncpy(sandbox->folder, folder.constData(), sizeof sandbox->folder);
    // The ids are read here, in the parent: inside a new user namespace that has no map yet,
    // getuid() would give the overflow id.
    std::snprintf(sandbox->uidMap, sizeof sandbox->uidMap, "%u %u 1", unsigned(::getuid()), unsigned(::getuid()));
    std::snprintf(sandbox->gidMap, sizeof sandbox->gidMap, "%u %u 1", unsigned(::getgid()), unsigned(::getgid()));
    int report[2] = {-1, -1};
    // Close-on-exec, so the sample itself never holds the pipe. If no pipe can be made, both
    // reportFd fields stay -1 and the run goes on without a report.
    if (::pipe2(report, O_CLOEXEC) == 0) {
        sandbox->reportFd = report[1];
        run.reportFd = report[0];
    }

    QProcess *process = newProcess();
    process->setWorkingDirectory(run.folder.path());
    process->setChildProcessModifier([sandbox] { enterSandbox(*sandbox); });
    connect(process, &QProcess::started, this, [this, process] {
        process->write(m_run->input);
        // Closing the channel marks the end of input, so a program that reads too much does not
        // wait for more.
        process->closeWriteChannel();
    });
    connect(process, &QProcess::readyRead, this, [this, process] {
        Run &current = *m_run;
        const QByteArray chunk = process->readAll();
        // With room for 10 bytes and a chunk of 30, 10 are kept and the program is killed;
        // truncated keeps later chunks from killing it again.
        const qsizetype room = OutputCap - current.output.size();
        current.output += chunk.left(room);
        if (chunk.size() > room && !current.truncated) {
            current.truncated = true;
            process->kill(); // a flood: nobody reads past the cap
        }
    });
    connect(&run.timer, &QTimer::timeout, process, [this, process] {
        m_run->timedOut = true;
        process->kill();
    });
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        Run &current = *m_run;
        current.timer.stop();
        const qint64 elapsed = current.clock.elapsed();
        const QByteArray rest = process->readAll();
        current.output += rest.left(OutputCap - current.output.size());
        process->deleteLater();
        if (current.truncated) // the cap may cut a letter: keep whole lines
            current.output.truncate(current.output.lastIndexOf('\n') + 1);
        if (current.reportFd >= 0) {
            char answer = '0';
            // Non-blocking, so that a missing byte cannot hold up the event loop. A child that
            // wrote nothing counts as not isolated.
            const int flags = ::fcntl(current.reportFd, F_GETFL);
            ::fcntl(current.reportFd, F_SETFL, flags | O_NONBLOCK);
            m_isolated = ::read(current.reportFd, &answer, 1) == 1 && answer == '1';
            ::close(current.reportFd);
            current.reportFd = -1;
        }

        SampleResult result;
        result.milliseconds = elapsed;
        result.truncated = current.truncated;
        // The run's error report is moved out of the output into a message.
        QStringList kept;
        QString error;
        int errorLine = 0;
        bool inReport = false;
        // A report begins at the unhandled-exception line. Within it the first class-and-message
        // line becomes the error, address and blank lines are dropped, and another kind of line
        // ends the report and is treated as ordinary output.
        for (const QString &line : QString::fromUtf8(current.output).split(u'\n')) {
            if (UnhandledLine.match(line).hasMatch()) {
                inReport = true;
                continue;
            }
            if (inReport) {
                const QRegularExpressionMatch exception = ExceptionLine.match(line);
                if (exception.hasMatch() && error.isEmpty()) {
                    error = line.trimmed();
                    continue;
                }
                if (AddressLine.match(line).hasMatch() || line.trimmed().isEmpty()) {
                    // The innermost call in the student's code names the line.
                    const QRegularExpressionMatch where = TraceLine.match(line);
                    const int codeLine = where.hasMatch() ? where.captured(1).toInt() - current.firstCodeLine + 1 : 0;
                    // The trace runs from the innermost call outwards, so the first fitting line
                    // wins; lines of the surrounding program fall outside 1 to codeLines and are
                    // passed over.
                    if (errorLine == 0 && current.firstCodeLine > 0 && codeLine >= 1 && codeLine <= current.codeLines)
                        errorLine = codeLine;
                    continue;
                }
                inReport = false;
            }
            const QRegularExpressionMatch runtime = RuntimeErrorLine.match(line);
            if (runtime.hasMatch()) {
                if (error.isEmpty())
                    error = QStringLiteral("Runtime error ") + runtime.captured(1);
                continue;
            }
            kept.append(line);
        }
        while (!kept.isEmpty() && kept.last().isEmpty())
            kept.removeLast();
        result.output = kept.join(u'\n');
        const bool cpuLimit = status == QProcess::CrashExit && exitCode == SIGXCPU;
        // The flags are tested before the exit status, because a kill by the timer or for too much
        // output also looks like a crash. Output cut at the cap counts as finished.
        if (current.timedOut || cpuLimit) {
            result.outcome = SampleResult::Outcome::TimedOut;
            result.summary = TimedOutText;
        } else if (current.truncated || (status == QProcess::NormalExit && exitCode == 0 && error.isEmpty())) {
            result.outcome = SampleResult::Outcome::Finished;
            result.summary = FinishedText.arg(secondsText(elapsed));
        } else {
            result.outcome = SampleResult::Outcome::RunError;
            if (error.isEmpty())
                error = status == QProcess::CrashExit ? QStringLiteral("Stopped by signal %1").arg(exitCode)
                                                      : QStringLiteral("Exit code %1").arg(exitCode);
            result.messages.append({errorLine, 0, error, explain(m_explanations, error)});
            result.summary = RunErrorText.arg(secondsText(elapsed));
        }
        if (result.truncated)
            result.summary = TruncatedText;
        finish(result);
    });
    // Time is counted from here, so compiling uses up none of the limit.
    run.clock.start();
    run.timer.start(TimeLimitMs);
    process->start(QStringLiteral("./sample"), {});
    if (sandbox->reportFd >= 0)
        ::close(sandbox->reportFd); // the child holds its own copy
    sandbox->reportFd = -1;
}

// Callers must return right after this, as m_run is gone. It is reset before the signal so that a
// listener may call start() at once, which is why the id is copied out first.
void SampleRunner::finish(SampleResult result)
{
    const int id = m_run->id;
    if (m_run->reportFd >= 0)
        ::close(m_run->reportFd);
    m_run.reset(); // removes the folder
    Q_EMIT finished(id, result);
}

// Reads the line mapping from m_run, so it must be called before finish().
QList<SampleMessage> SampleRunner::compilerMessages(const QString &output) const
{
    QList<SampleMessage> messages;
    for (const QString &line : output.split(u'\n')) {
        const QRegularExpressionMatch match = CompilerLine.match(line.trimmed());
        if (!match.hasMatch())
            continue;
        const QString text = match.captured(4);
        if (match.captured(3) == u"Fatal" && text.startsWith(u"There were"))
            continue; // the count of the errors above
        SampleMessage message;
        const int codeLine = match.captured(1).toInt() - m_run->firstCodeLine + 1;
        if (m_run->firstCodeLine > 0 && codeLine >= 1 && codeLine <= m_run->codeLines) {
            message.line = codeLine;
            message.column = match.captured(2).toInt();
        }
        message.message = text;
        message.explanation = explain(m_explanations, text);
        messages.append(message);
    }
    return messages;
}

// Each line holds a pattern, a tab and its explanation. Blank lines, lines starting with #, lines
// without a pattern and patterns that are not valid are skipped; a file that cannot be opened
// gives an empty table.
QList<MessageExplanation> readExplanations(const QString &filePath)
{
    QList<MessageExplanation> table;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        QRegularExpression pattern(line.left(tab), QRegularExpression::CaseInsensitiveOption);
        if (pattern.isValid())
            table.append({pattern, line.mid(tab + 1).trimmed()});
    }
    return table;
}

// The first matching entry in the file's order wins, so narrow patterns belong before broad ones;
// no match gives an empty text.
QString explain(const QList<MessageExplanation> &table, const QString &message)
{
    for (const MessageExplanation &entry : table) {
        if (entry.pattern.match(message).hasMatch())
            return entry.explanation;
    }
    return {};
}

// Replaces each dropped part with spaces, keeping its newlines and length, so that lines and
// columns in messages still fit the student's text. A uses clause may span lines: "uses\n
// SysUtils;" becomes 4 spaces, the newline and 11 spaces.
QString placeableCode(const QString &code)
{
    // As the wrapping drops them, but blanked so that lines keep their numbers.
    static const QRegularExpression dropped(
        QStringLiteral(R"(^[ \t]*(implementation|interface|\{\$R \*\.dfm\})[ \t]*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    static const QRegularExpression uses(QStringLiteral(R"(^[ \t]*uses\b[^;]*;)"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::MultilineOption);
    QString text = code;
    for (const QRegularExpression *pattern : {&dropped, &uses}) {
        QRegularExpressionMatch match;
        qsizetype from = 0;
        while ((match = pattern->match(text, from)).hasMatch()) {
            QString replacement;
            for (const QChar c : match.captured())
                replacement += c == u'\n' ? u'\n' : u' ';
            text.replace(match.capturedStart(), match.capturedLength(), replacement);
            from = match.capturedStart() + replacement.size();
        }
    }
    return text;
}

// 1234 ms gives "1,23"; the replace() covers locale data that writes a dot.
QString secondsText(qint64 milliseconds)
{
    // Kazakh writes a decimal comma.
    return QLocale(QLocale::Kazakh).toString(milliseconds / 1000.0, 'f', 2).replace(u'.', u',');
}

} // namespace shell
