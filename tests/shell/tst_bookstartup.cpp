// The real Book program, started as a student starts it: its start screen
// is painted before the HTML engine's libraries are loaded, and "Ашу" still
// opens the textbook window with its first page, from the page windows'
// library beside the program.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestBookStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void engineLoadsAfterTheFirstFrame_data();
    void engineLoadsAfterTheFirstFrame();
};

namespace {
// Book with "Ашу" pressed `pressAfterMs` after its start; the dynamic loader
// lists every library it loads on the same stderr as the program's marks.
class StartedBook
{
public:
    explicit StartedBook(int pressAfterMs)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        environment.insert(QStringLiteral("ONDASKOR_BENCH_FIRST_FRAME"), QStringLiteral("1"));
        environment.insert(QStringLiteral("ONDASKOR_BENCH_FIRST_PAGE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("ONDASKOR_BENCH_OPEN_TEXTBOOK"), QString::number(pressAfterMs));
        const QString folder = qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR");
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(folder);
        m_process.setReadChannel(QProcess::StandardError);
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                         [this] { m_output += m_process.readAllStandardError(); });
        m_process.start(QDir(folder).filePath(QStringLiteral("Book")), {});
    }

    ~StartedBook()
    {
        // SIGTERM: the program ends as at logout, and its engine's helpers
        // with it.
        m_process.terminate();
        if (!m_process.waitForFinished(20000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QProcess &process() { return m_process; }
    const QByteArray &output() const { return m_output; }

    // Where the program's mark first stands in the output; -1: not yet.
    qsizetype find(const QByteArray &mark) const { return m_output.indexOf(mark); }

    // Where Book itself (not an engine helper) first loaded a library whose
    // name starts with `name`; -1: never.
    qsizetype loaded(const QString &name) const
    {
        const QRegularExpression line(
            QStringLiteral("^ *%1:\\s+file=\\S*%2").arg(m_process.processId()).arg(QRegularExpression::escape(name)),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(QString::fromLatin1(m_output));
        return match.hasMatch() ? match.capturedStart() : -1;
    }

private:
    QTemporaryDir m_config;
    QProcess m_process;
    QByteArray m_output;
};
} // namespace

void TestBookStartup::engineLoadsAfterTheFirstFrame_data()
{
    QTest::addColumn<int>("pressAfterMs");
    // Pressed after the library has loaded in the background, and pressed
    // before: "Ашу" then loads it and waits for it.
    QTest::newRow("Ашу after a second") << 1000;
    QTest::newRow("Ашу at once") << 0;
}

void TestBookStartup::engineLoadsAfterTheFirstFrame()
{
    QFETCH(int, pressAfterMs);
    StartedBook book(pressAfterMs);
    QVERIFY2(book.process().waitForStarted(), qPrintable(book.process().errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(book.find("ondaskor-first-page ") >= 0 || book.process().state() == QProcess::NotRunning,
                             60000);
    QVERIFY2(book.find("ondaskor-first-page ") >= 0, book.output().right(4000).constData());

    const qsizetype firstFrame = book.find("ondaskor-first-frame ");
    QVERIFY(firstFrame >= 0);
    for (const QString &library : {QStringLiteral("libQt6WebEngineCore"), QStringLiteral("libQt6WebEngineWidgets"),
                                   QStringLiteral("libQt6WebChannel"), QStringLiteral("libondaskor-pages")}) {
        const qsizetype at = book.loaded(library);
        // Loaded, for the textbook window, but only after the first frame.
        QVERIFY2(at >= 0, qPrintable(library + QStringLiteral(" never loaded")));
        if (pressAfterMs > 0)
            QVERIFY2(at > firstFrame, qPrintable(library + QStringLiteral(" loaded before the first frame")));
    }
}

QTEST_GUILESS_MAIN(TestBookStartup)
#include "tst_bookstartup.moc"
