// Where the editors' file dialogs start: in the student's documents folder
// (made when missing, the home folder when it cannot be), then in the folder
// last used by that program, remembered between runs, but never inside the
// textbook folder, which an installed textbook cannot write to. The real
// dialogs are opened and answered as a student answers them.
#include "common/FileFolders.h"
#include "common/TextEditor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Answers the next file dialog: notes the folder it shows, then picks the
// file (a name typed into its field) or cancels on an empty one.
QString answerDialog(const std::function<QString()> &open, const QString &file, QString &shownFolder)
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        shownFolder = dialog->directory().absolutePath();
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(file);
        static_cast<QDialog *>(dialog)->accept();
    });
    poll.start();
    return open();
}
} // namespace

class TestTextEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void startFolder_data();
    void startFolder();

private:
    QString path(const QString &name) const { return m_root.filePath(name); }
    // The folder the program's open or save dialog shows, after the dialog
    // has been answered with the file.
    QString ask(const QString &program, const QString &use, const QString &file = {});

    QTemporaryDir m_root;
};

void TestTextEditor::initTestCase()
{
    QVERIFY(m_root.isValid());
}

void TestTextEditor::init()
{
    // A student of their own for every row: home, documents and settings.
    QDir(path(QStringLiteral("home"))).removeRecursively();
    QDir(path(QStringLiteral("config"))).removeRecursively();
    QVERIFY(QDir().mkpath(path(QStringLiteral("home"))));
    qputenv("HOME", path(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
}

QString TestTextEditor::ask(const QString &program, const QString &use, const QString &file)
{
    const common::EditorDialogs dialogs = common::standardDialogs(program);
    QWidget parent;
    QString shown;
    const QString chosen = answerDialog(
        [&] { return use == u"open" ? dialogs.openFileName(&parent) : dialogs.saveFileName(&parent); }, file, shown);
    if (!file.isEmpty() && chosen.isEmpty())
        qWarning("the dialog did not take %s", qPrintable(file));
    return shown;
}

void TestTextEditor::startFolder_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("before");   // where the program's last dialog was answered
    QTest::addColumn<QString>("expected"); // documents, home or elsewhere

    for (const char *program : {"editor", "fileeditor"}) {
        for (const char *use : {"open", "save"}) {
            const QByteArray row = QByteArray(program) + " " + use + ": ";
            QTest::newRow(row + "first use: the documents folder, made") << program << use << ""
                                                                         << "documents";
            QTest::newRow(row + "documents cannot be made: home") << program << use << "blocked"
                                                                  << "home";
            QTest::newRow(row + "the folder last used") << program << use << "elsewhere"
                                                        << "elsewhere";
            QTest::newRow(row + "last used inside the textbook") << program << use << "textbook"
                                                                 << "documents";
            QTest::newRow(row + "last used, since removed") << program << use << "removed"
                                                            << "documents";
            QTest::newRow(row + "another program's folder") << program << use << "other program"
                                                            << "documents";
        }
    }
}

void TestTextEditor::startFolder()
{
    QFETCH(QString, program);
    QFETCH(QString, use);
    QFETCH(QString, before);
    QFETCH(QString, expected);

    const QString documents = path(QStringLiteral("home/Documents"));
    const QString elsewhere = path(QStringLiteral("елсіз жер"));
    QVERIFY(QDir().mkpath(elsewhere));
    QFile existing(elsewhere + QStringLiteral("/мәтін.txt"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    if (before == u"blocked") {
        QFile inTheWay(documents); // a file where the folder should be
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    } else if (before == u"elsewhere" || before == u"removed") {
        ask(program, QStringLiteral("open"), existing.fileName());
        if (before == u"removed")
            QVERIFY(QDir(elsewhere).removeRecursively());
    } else if (before == u"other program") {
        ask(program == u"editor" ? QStringLiteral("fileeditor") : QStringLiteral("editor"), QStringLiteral("open"),
            existing.fileName());
    } else if (before == u"textbook") {
        // Named only: the save dialog writes nothing.
        ask(program, QStringLiteral("save"), common::textbookFolder() + QStringLiteral("/жаңа.txt"));
    }

    const QString shown = ask(program, use);
    const QString wanted = expected == u"documents" ? documents
                           : expected == u"home"    ? path(QStringLiteral("home"))
                                                    : elsewhere;
    QCOMPARE(QFileInfo(shown).canonicalFilePath(), QFileInfo(wanted).canonicalFilePath());
    QVERIFY(!common::isInside(shown, common::textbookFolder()));
}

QTEST_MAIN(TestTextEditor)
#include "tst_texteditor.moc"
