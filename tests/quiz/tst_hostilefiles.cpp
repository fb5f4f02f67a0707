// Hostile quiz files handed to the runner: each one gets a clear message, or
// runs as the quiz it is, and never a crash or a hang. Every row goes through
// the start-up a student meets (the message box or the quiz window) and through
// the real program's windowless check, whose exit and memory are watched.
#include "tests/support/ModalCatcher.h"
#include "tests/support/OrdinaryUser.h"
#include "quiz/Startup.h"
#include "quiz/QuizWindow.h"
#include "common/Application.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

namespace {
enum class Kind {
    Missing,    // no file at all
    Bytes,      // a file holding the row's bytes
    Folder,     // a folder by that name
    Unreadable, // the row's bytes, mode 000
    Sparse1G,   // a 1 GB file, sparse: nothing on the disk
    DeviceLink, // a symbolic link to /dev/zero
};

// Title, four grades, then the given blocks.
QByteArray quizWith(const QByteArray &blocks)
{
    return "Сынақ\nA\n2\nB\n1\nC\n0\nD\n0\n" + blocks;
}

QByteArray block(const QByteArray &question, const QByteArray &firstScore = "1")
{
    return question + "\nбірінші\n" + firstScore + "\nекінші\n0\nүшінші\n0\n";
}

QByteArray noise(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    quint32 state = 2024;
    for (int i = 0; i < size; ++i) {
        state = state * 1664525 + 1013904223;
        bytes += char(state >> 24);
    }
    return bytes;
}

// The largest resident size any waited-for child process has reached, in KB.
long childrenPeakKb()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

long ownPeakKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QString cannotOpenText(const QString &path)
{
    return QStringLiteral("Ошибка обращения к файлу теста: ") + path;
}

QString runnerProgram()
{
    return QDir(qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR")).filePath(QStringLiteral("Test.exe"));
}
} // namespace

Q_DECLARE_METATYPE(Kind)

class TestHostileFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void hostileFile_data();
    void hostileFile();

private:
    void runAsOrdinaryUser(const QString &row);

    QTemporaryDir m_dir;
};

// Runs one row of this test as user nobody, with copies of this test and of
// the runner in a folder that user can reach (the build folder may be private).
void TestHostileFiles::runAsOrdinaryUser(const QString &row)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    QVERIFY2(!setpriv.isEmpty(), "setpriv (util-linux) is needed to drop root's privileges");
    QTemporaryDir shared;
    QVERIFY(shared.isValid());
    const QFileDevice::Permissions reachable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(shared.path(), reachable));
    const QString test = shared.filePath(QStringLiteral("tst_hostilefiles"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), test));
    QVERIFY(QFile::copy(runnerProgram(), shared.filePath(QStringLiteral("Test.exe"))));
    const QString home = shared.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkdir(home));
    QVERIFY(QFile::setPermissions(home, reachable | QFileDevice::WriteOther));

    QProcessEnvironment environment = testsupport::ordinaryUserEnvironment(home);
    environment.insert(QStringLiteral("ONDASKOR_TEXTBOOK_DIR"), shared.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    testsupport::startAsOrdinaryUser(child, setpriv, test, {QStringLiteral("hostileFile:") + row});
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("PASS   : TestHostileFiles::hostileFile(%1)").arg(row)), qPrintable(output));
}

void TestHostileFiles::initTestCase()
{
    common::installFontSubstitutes();
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(runnerProgram()), "build the quiz runner (target quizrunner) first");
}

void TestHostileFiles::hostileFile_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // What the message box says, "%1" standing for the path; a message ending
    // in a line end is only its beginning. Empty: the quiz runs, and its first
    // question is `question`.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("question");

    const QString cannotOpen = cannotOpenText(QStringLiteral("%1"));
    const QString faulty = QStringLiteral("Ошибка в файле теста: %1\n");
    const QString empty = faulty + QStringLiteral("Строка 1: файл пуст: в нём нет ни названия теста, ни оценок");
    const QByteArray longLine = QByteArray("ұзын жол ").repeated(10000).left(100000);

    QTest::newRow("empty") << Kind::Bytes << "empty.txt" << QByteArray() << empty << QString();
    QTest::newRow("only line ends") << Kind::Bytes << "blank.txt" << QByteArray("\r\n\n\r\n") << empty << QString();
    QTest::newRow("a folder") << Kind::Folder << "folder.txt" << QByteArray() << cannotOpen << QString();
    QTest::newRow("missing") << Kind::Missing << "missing.txt" << QByteArray() << cannotOpen << QString();
    QTest::newRow("unreadable") << Kind::Unreadable << "locked.txt" << quizWith(block("q")) << cannotOpen
                                << QString();
    QTest::newRow("link to an endless device") << Kind::DeviceLink << "zero.txt" << QByteArray() << cannotOpen
                                               << QString();
    QTest::newRow("binary") << Kind::Bytes << "picture.bmp" << noise(300000) << faulty << QString();
    QTest::newRow("NUL bytes in a question")
        << Kind::Bytes << "nul.txt" << quizWith(block(QByteArray("q\0uestion", 9))) << QString()
        << QStringLiteral("q") + QChar(0) + QStringLiteral("uestion");
    QTest::newRow("1 GB") << Kind::Sparse1G << "huge.txt" << QByteArray()
                          << faulty + QStringLiteral("файл больше 32 МБ: это не файл теста") << QString();
    QTest::newRow("100,000-character question")
        << Kind::Bytes << "long question.txt" << quizWith(block(longLine)) << QString() << QString::fromUtf8(longLine);
    QTest::newRow("100,000-character score")
        << Kind::Bytes << "long score.txt" << quizWith(block("q", QByteArray(100000, '7')))
        << faulty + QStringLiteral("Строка 12: '") + QString(60, u'7') + QStringLiteral("…' is not a valid integer value")
        << QString();
    // One stray byte makes the whole file Windows-1251, as --check reports:
    // the quiz runs, with the letters the author will notice at once.
    QTest::newRow("invalid UTF-8 in a text")
        << Kind::Bytes << "stray byte.txt" << quizWith(block("Қай \xFF?")) << QString()
        << QStringLiteral("ТљР°Р№ я?");
    QTest::newRow("invalid UTF-8 in a score")
        << Kind::Bytes << "bad score.txt" << quizWith(block("q", "1\xC3")) << faulty
        + QStringLiteral("Строка 12: '1Г' is not a valid integer value") << QString();
    // The mark declares UTF-8: letters in another encoding would all come out wrong.
    QTest::newRow("UTF-8 byte-order mark on Windows-1251 text")
        << Kind::Bytes << "false mark.txt" << "\xEF\xBB\xBF" + quizWith(block("\xCA\xE0\xE9?"))
        << faulty + QStringLiteral("Строка 10: строка не в кодировке UTF-8, хотя метка в начале файла объявляет UTF-8")
        << QString();
    QTest::newRow("mixed line endings")
        << Kind::Bytes << "line ends.txt"
        << QByteArray("Сынақ\r\nA\n2\r\nB\n1\r\nC\r\n0\nD\n0\r\r\nСұ\rрақ\r\nбір\n1\r\nекі\n0\nүш\r\n0")
        << QString() << QStringLiteral("Сұрақ");
    QTest::newRow("name with blanks and Kazakh letters")
        << Kind::Bytes << "Сынақ — 9 «ә» сынып.txt" << quizWith(block("Сұрақ бар ма?")) << QString()
        << QStringLiteral("Сұрақ бар ма?");
    QTest::newRow("missing, name with blanks and Kazakh letters")
        << Kind::Missing << "Жоқ файл ғұһі.txt" << QByteArray() << cannotOpen << QString();
}

void TestHostileFiles::hostileFile()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, question);

    const QString path = m_dir.filePath(name);
    switch (kind) {
    case Kind::Missing:
        break;
    case Kind::Folder:
        QVERIFY(QDir(m_dir.path()).mkdir(name));
        break;
    case Kind::Bytes:
    case Kind::Unreadable: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        if (kind == Kind::Unreadable) {
            // Root reads every file: the row runs again as an ordinary user.
            if (::geteuid() == 0) {
                runAsOrdinaryUser(QString::fromLatin1(QTest::currentDataTag()));
                return;
            }
            QVERIFY(file.setPermissions({}));
        }
        break;
    }
    case Kind::Sparse1G: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(1) << 30));
        break;
    }
    case Kind::DeviceLink:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    }
    const QString expected = QString(message).replace(QStringLiteral("%1"), path);

    // As a student starts it: a message box, or the quiz window.
    const long peakBefore = ownPeakKb();
    {
        ModalCatcher catcher;
        const auto form = quiz::startQuiz({QStringLiteral("Test.exe"), path});
        if (message.isEmpty()) {
            QVERIFY(form);
            QVERIFY(catcher.texts().isEmpty());
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Label1"))->text(), question);
        } else {
            QVERIFY(!form);
            QCOMPARE(catcher.texts().size(), 1);
            if (expected.endsWith(u'\n'))
                QVERIFY2(catcher.texts().first().startsWith(expected), qPrintable(catcher.texts().first()));
            else
                QCOMPARE(catcher.texts().first(), expected);
        }
    }
    // The 1 GB file is refused unread: the runner's memory stays far below it.
    QVERIFY2(ownPeakKb() - peakBefore < 64 * 1024, qPrintable(QString::number(ownPeakKb() - peakBefore)));

    // The real program's check, in a C locale: it ends by itself, the name
    // comes out as given, and it never holds the file whole in memory.
    QProcess runner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    runner.setProcessEnvironment(environment);
    runner.start(runnerProgram(), {QStringLiteral("--check"), path});
    QVERIFY(runner.waitForFinished(60000));
    QCOMPARE(runner.exitStatus(), QProcess::NormalExit);
    QCOMPARE(runner.exitCode(), message.isEmpty() ? 0 : 1);
    const QString printed = QString::fromUtf8(runner.readAllStandardOutput());
    QVERIFY2(printed.startsWith(path + u':'), qPrintable(printed));
    if (message.isEmpty())
        QVERIFY2(printed.contains(QStringLiteral(": тест в порядке\n")), qPrintable(printed));
    else
        QVERIFY2(printed.contains(path + QStringLiteral(": ошибок: "))
                     || printed.contains(cannotOpenText(path)), qPrintable(printed));
    QVERIFY2(childrenPeakKb() < 200 * 1024, qPrintable(QString::number(childrenPeakKb())));
}

QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
