// The "Lazarus-та ашу" button's work without a window: copying a topic's
// project into the documents folder and the command that opens it.
#include "shell/ProjectCopy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using shell::ProjectCopy;

namespace {
// Creates the parent folders too, so a test can plant a file at any depth in one call. An existing
// file is overwritten.
void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// What is left beside the copies: hidden work folders would be half copies.
QStringList entriesOf(const QString &folder)
{
    // Hidden lists names that begin with a dot, and System lists links that lead nowhere, which
    // would otherwise go unnoticed. An empty folder gives an empty list, since "." and ".." are
    // left out.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
} // namespace

// Checks ProjectCopy and the free functions around it against real files in a temporary folder.
// init() lays out a small installed project, and each test then bends that layout, with an earlier
// copy, read-only files or an obstacle, before it calls copy() and reads the result back from
// disk. copy() reports through its return value: an empty string is success, anything else the
// problem. The remaining tests cover finding the command that opens a project and finding the
// project that belongs to a practice page.
class TestProjectCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copies_data();
    void copies();
    void failedCopyLeavesNoHalfCopy_data();
    void failedCopyLeavesNoHalfCopy();
    void folderWithoutProject();
    void opensWithLazarusWhenInstalled();
    void noCommandWithoutLazarus();
    void practicePageProject_data();
    void practicePageProject();

private:
    std::unique_ptr<QTemporaryDir> m_root; // a fresh folder for every test
    QString m_installed;                   // <root>/content/projects/1.2
    QString m_documents;
};

void TestProjectCopy::init()
{
    // Assigning the new folder also deletes the one of the test before; the last one goes with the
    // test object.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_installed = m_root->filePath(QStringLiteral("content/projects/1.2"));
    // The documents folder is only named here, not created, so a first copy has to make it along
    // with everything below it. Its name is not plain ASCII, which puts such paths to the test as
    // well.
    m_documents = m_root->filePath(QStringLiteral("Құжаттар"));
    write(m_installed + QStringLiteral("/project1.lpi"), "<CONFIG/>");
    write(m_installed + QStringLiteral("/project1.lpr"), "program project1;");
    write(m_installed + QStringLiteral("/unit1.pas"), "unit Unit1;");
    write(m_installed + QStringLiteral("/unit1.lfm"), "object Form1: TForm1");
    // A file in a subfolder makes sure that the copy goes deeper than the top level.
    write(m_installed + QStringLiteral("/images/sun.bmp"), "BM");
}

// Qt Test calls this after a failed test too, so the permissions are restored in time for the next
// init(), which deletes the folder.
void TestProjectCopy::cleanup()
{
    // A read-only folder could not be emptied and removed.
    QFile::setPermissions(m_installed + QStringLiteral("/images"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestProjectCopy::copies_data()
{
    QTest::addColumn<bool>("earlierCopy");
    QTest::addColumn<bool>("readOnlySource");
    QTest::newRow("first copy") << false << false;
    QTest::newRow("earlier copy replaced") << true << false;
    QTest::newRow("read-only installed files") << false << true;
}

void TestProjectCopy::copies()
{
    QFETCH(bool, earlierCopy);
    QFETCH(bool, readOnlySource);
    const QString target = m_documents + QStringLiteral("/Ондаскор/1.2");
    if (earlierCopy) {
        // The earlier copy has a changed file, which must be overwritten, and an extra one, which
        // must disappear: the folder is replaced, not merged. It has no project file, yet exists()
        // must report it.
        write(target + QStringLiteral("/unit1.pas"), "the student's own changes");
        write(target + QStringLiteral("/notes.txt"), "a file of the earlier copy only");
    }
    if (readOnlySource) {
        for (const char *name : {"project1.lpi", "project1.lpr", "unit1.pas", "unit1.lfm", "images/sun.bmp"})
            QVERIFY(QFile::setPermissions(m_installed + u'/' + QLatin1String(name), QFileDevice::ReadOwner));
        // The folder keeps its execute permission, without which the files inside could not be
        // reached.
        QVERIFY(QFile::setPermissions(m_installed + QStringLiteral("/images"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    const ProjectCopy project(m_installed, m_documents);
    // The copy is named after the last part of the installed path: content/projects/1.2 becomes
    // Ондаскор/1.2 in the documents folder.
    QCOMPARE(project.targetFolder(), target);
    QCOMPARE(project.projectFile(), target + QStringLiteral("/project1.lpi"));
    QCOMPARE(project.exists(), earlierCopy);

    QCOMPARE(project.copy(), QString());
    QVERIFY(project.exists());
    QCOMPARE(read(target + QStringLiteral("/unit1.pas")), QByteArray("unit Unit1;"));
    QCOMPARE(read(target + QStringLiteral("/images/sun.bmp")), QByteArray("BM"));
    QVERIFY(!QFile::exists(target + QStringLiteral("/notes.txt")));
    // The student edits and saves the copy in Lazarus.
    for (const char *name : {"project1.lpi", "unit1.pas", "unit1.lfm", "images/sun.bmp"})
        QVERIFY2(QFileInfo(target + u'/' + QLatin1String(name)).permissions() & QFileDevice::WriteOwner, name);
    QVERIFY(QFileInfo(target + QStringLiteral("/images")).permissions() & QFileDevice::WriteOwner);
    // The finished copy must be the only entry, so a work folder left behind, hidden or not, fails
    // the test.
    QCOMPARE(entriesOf(m_documents + QStringLiteral("/Ондаскор")), QStringList{QStringLiteral("1.2")});
    // The installed project is left as it was.
    QCOMPARE(read(m_installed + QStringLiteral("/unit1.pas")), QByteArray("unit Unit1;"));
    // The cast turns the permission flags into a bool, as QCOMPARE needs the same type on both
    // sides. The source must still be read-only exactly when this row made it so.
    QCOMPARE(bool(QFileInfo(m_installed + QStringLiteral("/unit1.pas")).permissions() & QFileDevice::WriteOwner),
             !readOnlySource);
}

void TestProjectCopy::failedCopyLeavesNoHalfCopy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("earlierCopy");
    // Files stand where folders should be: no folder can be made there, even
    // for root, for whom permission bits do not count.
    QTest::newRow("documents folder is a file") << "documents" << false;
    QTest::newRow("Ондаскор is a file") << "Ондаскор" << false;
    // A link to nothing cannot be copied: the copy stops halfway.
    QTest::newRow("unreadable installed file, no earlier copy") << "source" << false;
    QTest::newRow("unreadable installed file, earlier copy kept") << "source" << true;
}

void TestProjectCopy::failedCopyLeavesNoHalfCopy()
{
    QFETCH(QString, fault);
    QFETCH(bool, earlierCopy);
    const QString target = m_documents + QStringLiteral("/Ондаскор/1.2");
    if (earlierCopy)
        write(target + QStringLiteral("/unit1.pas"), "the student's own changes");
    if (fault == QLatin1String("documents"))
        write(m_documents, "not a folder");
    else if (fault == QLatin1String("Ондаскор"))
        write(m_documents + QStringLiteral("/Ондаскор"), "not a folder");
    else
        QVERIFY(QFile::link(m_root->filePath(QStringLiteral("nowhere")), m_installed + QStringLiteral("/zz.pas")));

    const ProjectCopy project(m_installed, m_documents);
    const QString problem = project.copy();
    QVERIFY2(!problem.isEmpty(), "the copy should fail");
    if (earlierCopy) {
        // A failed copy must leave the student's earlier work untouched, so the old folder may not
        // be given up before the new one is complete.
        QCOMPARE(read(target + QStringLiteral("/unit1.pas")), QByteArray("the student's own changes"));
        QCOMPARE(entriesOf(m_documents + QStringLiteral("/Ондаскор")), QStringList{QStringLiteral("1.2")});
    } else {
        QVERIFY(!project.exists() || !QFileInfo(target).isDir());
        // In the two rows where a file blocks the way there is no such folder to list. In the
        // "source" row it may have been created, but then it must be empty.
        if (QFileInfo(m_documents + QStringLiteral("/Ондаскор")).isDir())
            QCOMPARE(entriesOf(m_documents + QStringLiteral("/Ондаскор")), QStringList());
    }
}

void TestProjectCopy::folderWithoutProject()
{
    const QString empty = m_root->filePath(QStringLiteral("content/projects/9.9"));
    QVERIFY(QDir().mkpath(empty));
    // Without a project file the copy must be refused with a message, and no target folder may
    // appear.
    const ProjectCopy project(empty, m_documents);
    QCOMPARE(project.projectFile(), QString());
    QVERIFY(!project.copy().isEmpty());
    QVERIFY(!QFileInfo::exists(m_documents + QStringLiteral("/Ондаскор/9.9")));
}

void TestProjectCopy::opensWithLazarusWhenInstalled()
{
    // A stand-in lazarus-ide that records the arguments it is started with.
    const QString bin = m_root->filePath(QStringLiteral("bin"));
    const QString record = m_root->filePath(QStringLiteral("arguments.txt"));
    // The script writes each argument on a line of its own. The record's path stands in single
    // quotes inside it, so that path must not contain a single quote.
    write(bin + QStringLiteral("/lazarus-ide"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() + "'\n");
    QVERIFY(QFile::setPermissions(bin + QStringLiteral("/lazarus-ide"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    const ProjectCopy project(m_installed, m_documents);
    QCOMPARE(project.copy(), QString());
    const auto command = shell::openCommand(project.projectFile(), {bin});
    QVERIFY(command.has_value());
    QCOMPARE(command->program, bin + QStringLiteral("/lazarus-ide"));
    QCOMPARE(command->arguments, QStringList{project.projectFile()});

    QProcess ide;
    ide.start(command->program, command->arguments);
    QVERIFY(ide.waitForFinished());
    QCOMPARE(ide.exitCode(), 0);
    // One line with the whole path proves that the project file arrived as a single argument; a
    // second argument would add another line.
    QCOMPARE(read(record), project.projectFile().toUtf8() + '\n');
}

void TestProjectCopy::noCommandWithoutLazarus()
{
    const QString bin = m_root->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    // A file of that name that cannot be run is not Lazarus either.
    write(bin + QStringLiteral("/lazarus-ide"), "not a program");
    // With read permission alone the file is found by name but cannot be run, so no command may be
    // returned.
    QVERIFY(QFile::setPermissions(bin + QStringLiteral("/lazarus-ide"), QFileDevice::ReadOwner));
    QVERIFY(!shell::openCommand(m_documents + QStringLiteral("/Ондаскор/1.2/project1.lpi"), {bin}).has_value());
    QCOMPARE(shell::installHint(), QStringLiteral("sudo apt install lazarus"));
}

void TestProjectCopy::practicePageProject_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("folder"); // below content/projects/, or "" for none
    // In the first chapter the practice page adds ".1" to the topic's page, so 2/2.1.htm leads to
    // 1.2 and 2/10.1.htm to 1.10. In the second chapter a digit follows without a dot: 3/222.htm
    // is topic 22 with a 2 added, which leads to 2.2.
    QTest::newRow("1.2 practice") << QStringLiteral("2/2.1.htm") << QStringLiteral("1.2");
    QTest::newRow("1.10 practice") << QStringLiteral("2/10.1.htm") << QStringLiteral("1.10");
    // Chapter 2's titles have no full stop after the number.
    QTest::newRow("2.2 practice") << QStringLiteral("3/222.htm") << QStringLiteral("2.2");
    // This is a practice page whose folder exists, so only the missing project file can turn it
    // down.
    QTest::newRow("2.4 practice, its folder without a project") << QStringLiteral("3/242.htm") << QStringLiteral("");
    QTest::newRow("1.2 theory") << QStringLiteral("2/2.htm") << QStringLiteral("");
    QTest::newRow("1.2 tasks") << QStringLiteral("2/2.3.htm") << QStringLiteral("");
    QTest::newRow("no practice page in 2.1") << QStringLiteral("3/21.htm") << QStringLiteral("");
    QTest::newRow("no page") << QStringLiteral("") << QStringLiteral("");
}

void TestProjectCopy::practicePageProject()
{
    QFETCH(QString, page);
    QFETCH(QString, folder);
    const QString textbook = m_root->path();
    // Folder 1.2 is already there from init(). These two get a project file called p.lpi instead
    // of project1.lpi, so the search may not depend on one fixed name.
    for (const char *topic : {"1.10", "2.2"})
        write(textbook + QStringLiteral("/content/projects/") + QLatin1String(topic) + QStringLiteral("/p.lpi"), "");
    QVERIFY(QDir().mkpath(textbook + QStringLiteral("/content/projects/2.4")));
    QCOMPARE(shell::practiceProjectFolder(textbook, page),
             folder.isEmpty() ? QString() : textbook + QStringLiteral("/content/projects/") + folder);
}

// Runs with a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestProjectCopy)
#include "tst_projectcopy.moc"
