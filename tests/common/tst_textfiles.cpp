// The editors' files: Kazakh text comes back as it was saved, a Windows-1251
// file opens with its letters, what is no text is refused with a reason, and
// a save that cannot happen leaves the old file as it was.
#include "common/TextFiles.h"

#include "tests/support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace common;

// Every test function and every data row works in a temporary folder of its own, made by init().
// The helpers write and read raw bytes there, so that what readTextFile and saveTextFile do is
// checked against the disk and not against each other alone.
class TestTextFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void read_data();
    void read();
    void readRefused_data();
    void readRefused();
    void kazakhRoundTrip();
    void saveReplaces();
    void saveRefused_data();
    void saveRefused();
    void withoutAccess();
    void diskFull();
    void memoLines_data();
    void memoLines();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The name is relative to the row's folder, while readTextFile and saveTextFile are given the
    // full path from path().
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray contents(const QString &name) const;

    // Held by pointer so that init() can put a new folder in its place; the old one is deleted
    // with its files when it is replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {
const QString kazakh = QStringLiteral("Сәлем, әлем!\nӘ Ғ Қ Ң Ө Ұ Ү Һ І ә ғ қ ң ө ұ ү һ і\n«Ондаскор» — 2026");
// "Привет, школа! і" in Windows-1251, as older school machines wrote it.
const QByteArray windows1251("\xCF\xF0\xE8\xE2\xE5\xF2, \xF8\xEA\xEE\xEB\xE0! \xB3\xB2");
} // namespace

// Qt Test calls this before each test function and again before each data row, so no row sees the
// files of another.
void TestTextFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestTextFiles::write(const QString &name, const QByteArray &bytes) const
{
    // The file is closed when this goes out of scope, so the bytes are on their way to the system
    // before the caller reads or saves over them.
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The bytes as they lie on the disk, with no line ends converted and no mark dropped. A file that
// cannot be opened gives an empty array, so a comparison with expected text fails for a missing
// file too.
QByteArray TestTextFiles::contents(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestTextFiles::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8 Kazakh") << kazakh.toUtf8() << kazakh;
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + kazakh.toUtf8() << kazakh;
    QTest::newRow("Windows-1251") << windows1251 << QStringLiteral("Привет, школа! іІ");
    QTest::newRow("Windows line ends") << QByteArray("бір\r\nекі\r\n") << QStringLiteral("бір\nекі\n");
    QTest::newRow("old Mac line ends") << QByteArray("a\rb") << QStringLiteral("a\nb");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTextFiles::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    write(QStringLiteral("a.txt"), bytes);
    const ReadResult result = readTextFile(path(QStringLiteral("a.txt")));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.text, text);
}

void TestTextFiles::readRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    // This kind has no branch in readRefused(): the file is simply never made.
    QTest::newRow("missing") << "missing"
                             << "мұндай файл жоқ";
    QTest::newRow("a folder") << "folder"
                              << "бұл — бума";
    QTest::newRow("a picture") << "binary"
                               << "бұл мәтіндік файл емес";
    QTest::newRow("mark of UTF-8, bytes of something else") << "damaged"
                                                            << "бұл мәтіндік файл емес";
    QTest::newRow("over 16 MB") << "large"
                                << "файл тым үлкен (16 МБ-тан асады)";
}

void TestTextFiles::readRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString name = path(QStringLiteral("f.txt"));
    if (kind == u"folder") {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("f.txt")));
    } else if (kind == u"binary") {
        // The length is needed because of the NUL bytes: without it the array would end after the
        // first 8 of the 16.
        write(QStringLiteral("f.txt"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    } else if (kind == u"damaged") {
        // After the mark, 0xCF opens a two-byte form and 0xF0 does not continue it, so the bytes
        // break the promise of UTF-8.
        write(QStringLiteral("f.txt"), QByteArray("\xEF\xBB\xBF\xCF\xF0\xE8"));
    } else if (kind == u"large") {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that has to be refused.
        QVERIFY(file.resize(maxTextFileSize + 1)); // sparse: no 16 MB written
    }
    const ReadResult result = readTextFile(name);
    QVERIFY(!result.ok());
    QVERIFY(result.text.isEmpty());
    // The whole message is compared, so the wording around the reason and the path with native
    // separators are fixed here as well.
    QCOMPARE(result.error,
             QStringLiteral("«%1» файлын ашу мүмкін болмады: %2.").arg(QDir::toNativeSeparators(name), reason));
}

void TestTextFiles::kazakhRoundTrip()
{
    const QString name = path(QStringLiteral("мәтін.txt"));
    // An empty string from saveTextFile means that the file was saved; otherwise it is the message
    // for the student.
    QCOMPARE(saveTextFile(name, kazakh), QString());
    // UTF-8 without a mark, the text exactly: no line end added or lost.
    QCOMPARE(contents(QStringLiteral("мәтін.txt")), kazakh.toUtf8());
    QCOMPARE(readTextFile(name).text, kazakh);

    // A Windows-1251 file saved again becomes UTF-8 with the same letters.
    write(QStringLiteral("old.txt"), windows1251);
    const ReadResult old = readTextFile(path(QStringLiteral("old.txt")));
    QCOMPARE(saveTextFile(path(QStringLiteral("old.txt")), old.text), QString());
    QCOMPARE(contents(QStringLiteral("old.txt")), QStringLiteral("Привет, школа! іІ").toUtf8());
}

void TestTextFiles::saveReplaces()
{
    // The old text is longer than the new one, so an overwrite that did not cut the file would
    // leave its tail behind.
    write(QStringLiteral("a.txt"), "ескі мәтін, ұзынырақ");
    QCOMPARE(saveTextFile(path(QStringLiteral("a.txt")), QStringLiteral("жаңа")), QString());
    QCOMPARE(contents(QStringLiteral("a.txt")), QStringLiteral("жаңа").toUtf8());
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
}

void TestTextFiles::saveRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a name that is a folder") << "folder"
                                             << "бұл атпен бума бар";
    QTest::newRow("a folder that does not exist") << "no folder"
                                                  << "бумасы жоқ";
}

void TestTextFiles::saveRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString name;
    if (kind == u"folder") {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("бума.txt")));
        // Something inside the folder, to show below that the refused save did not touch what it
        // holds.
        write(QStringLiteral("бума.txt/ішінде.txt"), "ішіндегі");
        name = path(QStringLiteral("бума.txt"));
    } else {
        name = path(QStringLiteral("жоқ/a.txt"));
    }
    const QString error = saveTextFile(name, kazakh);
    // The opening is compared in full, while the reason is only looked for inside the message,
    // since the table gives just a part of it.
    QVERIFY2(
        error.startsWith(QStringLiteral("«%1» файлын сақтау мүмкін болмады: ").arg(QDir::toNativeSeparators(name))),
        qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    if (kind == u"folder") {
        QVERIFY(QFileInfo(name).isDir());
        QCOMPARE(contents(QStringLiteral("бума.txt/ішінде.txt")), QByteArray("ішіндегі"));
    }
}

void TestTextFiles::withoutAccess()
{
    // Root is not held back by permission bits, so the refusals would not happen. The function is
    // run again by name in a child process as an ordinary user, which passes this branch by and
    // does the checks; the parent only reports the result.
    if (testsupport::runningAsRoot()) {
        const testsupport::ChildRun run = testsupport::rerunAsOrdinaryUser("withoutAccess");
        if (!run.started)
            QSKIP("setpriv is needed to run this as an ordinary user");
        QVERIFY2(run.passed, run.output.constData());
        return;
    }

    // A folder without write access, with the student's old file in it.
    const QString folder = path(QStringLiteral("тек оқу"));
    QVERIFY(QDir().mkdir(folder));
    const QString old = folder + QStringLiteral("/ескі.txt");
    write(QStringLiteral("тек оқу/ескі.txt"), "ескі мәтін");
    // The execute bit still lets the old file be reached by its path; without the write bit
    // nothing can be created, renamed or removed in the folder.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QString error = saveTextFile(old, kazakh);
    QVERIFY2(error.contains(QStringLiteral("бумасына жазуға рұқсат жоқ")), qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("Ескі файл өзгерген жоқ.")), qPrintable(error));
    QCOMPARE(contents(QStringLiteral("тек оқу/ескі.txt")), QByteArray("ескі мәтін"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("ескі.txt")});
    // A new name in the same folder: there is no old file to speak of, and none may appear after
    // the refusal.
    error = saveTextFile(folder + QStringLiteral("/жаңа.txt"), kazakh);
    QVERIFY2(error.contains(QStringLiteral("рұқсат жоқ")), qPrintable(error));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/жаңа.txt")));
    // Write access comes back so that the temporary folder can be deleted with its contents.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // A read-only file in a folder that may be written.
    write(QStringLiteral("қорғалған.txt"), "қорғалған");
    // On Unix, replacing a file by a rename needs write access to the folder only, so the file's
    // own protection has to be respected separately.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("қорғалған.txt")), QFile::ReadOwner));
    error = saveTextFile(path(QStringLiteral("қорғалған.txt")), kazakh);
    QVERIFY2(error.contains(QStringLiteral("файл тек оқуға арналған")), qPrintable(error));
    QCOMPARE(contents(QStringLiteral("қорғалған.txt")), QByteArray("қорғалған"));

    // A file that may not be read.
    write(QStringLiteral("жасырын.txt"), "жасырын");
    // Write access alone: the file exists and can be found, but opening it for reading fails.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("жасырын.txt")), QFile::WriteOwner));
    const ReadResult result = readTextFile(path(QStringLiteral("жасырын.txt")));
    QVERIFY2(result.error.contains(QStringLiteral("оқуға рұқсат жоқ")), qPrintable(result.error));
}

void TestTextFiles::diskFull()
{
#ifdef Q_OS_UNIX
    // The disk fills up in the middle of the save: a limit on the size of the
    // files this process writes fails the writes the same way, without root.
    const QString old = path(QStringLiteral("эссе.txt"));
    write(QStringLiteral("эссе.txt"), "ескі мәтін");
    const QString longText = kazakh.repeated(2000);
    // Makes sure that the text is far above the 4096 bytes allowed below, so the save cannot fit.
    QVERIFY(longText.toUtf8().size() > 64 * 1024);

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error that the save can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays as it was, so an ordinary user may raise
    // the soft limit again afterwards.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = saveTextFile(old, longText);
    // The limit and the signal are put back before any check, because a failed check leaves the
    // function at once and would carry the limit into the later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);

    QVERIFY2(error.contains(QStringLiteral("дискіде орын жоқ немесе жазу кезінде қате шықты")), qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral("Ескі файл өзгерген жоқ.")), qPrintable(error));
    QCOMPARE(contents(QStringLiteral("эссе.txt")), QByteArray("ескі мәтін"));
    // The half-written copy is gone too.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("эссе.txt")});

    // Once there is room again, the same save goes through.
    QCOMPARE(saveTextFile(old, longText), QString());
    QCOMPARE(contents(QStringLiteral("эссе.txt")), longText.toUtf8());
#else
    QSKIP("a file size limit stands in for a full disk on Unix only");
#endif
}

// A line break ends a line, and what follows the last break counts only if it is not empty. So
// "бір\n\nүш\n" has three breaks and three lines, while "бір\nекі" has one break and two lines.
void TestTextFiles::memoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("one line") << "бір" << QStringList{"бір"};
    QTest::newRow("a final line break starts no line") << "бір\n" << QStringList{"бір"};
    QTest::newRow("two lines") << "бір\nекі" << QStringList{"бір", "екі"};
    QTest::newRow("an empty line between") << "бір\n\nүш\n" << QStringList{"бір", "", "үш"};
    QTest::newRow("only a line break") << "\n" << QStringList{""};
    QTest::newRow("two line breaks") << "\n\n" << QStringList{"", ""};
}

void TestTextFiles::memoLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    // The namespace is spelled out because inside the class the plain name means this test
    // function.
    QCOMPARE(common::memoLines(text), lines);
    // The count is held to the same rows, so it cannot drift from the list of lines.
    QCOMPARE(lineCount(text), lines.size());
}

QTEST_GUILESS_MAIN(TestTextFiles)
#include "tst_textfiles.moc"
