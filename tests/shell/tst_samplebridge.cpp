// The run buttons in the real engine, on a real page of the built textbook: a
// sample run from its button shows its output in the page, an edited sample
// comes back when the page is opened again, a missing compiler is named with
// the command that installs it, and a page from outside the textbook folder
// gets no bridge and no buttons. A practice page's "Lazarus-та ашу" copies
// its project into the documents folder and opens the copy with lazarus-ide
// (a stand-in that records its arguments), asking before an earlier copy is
// replaced, or says how to install Lazarus and where the copy is.
#include "tests/support/ModalCatcher.h"
#include "shell/HtmlView.h"
#include "shell/SampleBridge.h"
#include "shell/SampleRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

using shell::HtmlView;
using shell::SampleBridge;

namespace {

QString textbookFolder()
{
    return qEnvironmentVariable("ONDASKOR_TEXTBOOK_DIR");
}

// A page with a sample whose stated output the page gives ("X = 7, Y = 3").
const QString SwapPage = QStringLiteral("3/27.htm");
const int SwapSample = 4;

// Topic 1.2's practice page and its project.
const QString PracticePage = QStringLiteral("2/2.1.htm");
const QString ProjectFolder = QStringLiteral("Ондаскор/1.2");
const QString ProjectFile = QStringLiteral("project1.lpi");

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class TestSampleBridge : public QObject
{
    Q_OBJECT

private:
    static QString runJs(HtmlView &view, const QString &script, quint32 world = QWebEngineScript::MainWorld)
    {
        QString result;
        bool done = false;
        view.runScript(script, world, [&](const QVariant &value) {
            result = value.toString();
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            return QStringLiteral("<no answer>");
        return result;
    }

    // The view on the page, with the bridge offered for the textbook folder.
    static void open(HtmlView &view, const QString &file)
    {
        view.resize(548, 444);
        view.show();
        view.navigate(file);
    }

    static QString sample(int number)
    {
        return QStringLiteral("document.querySelectorAll('pre.code')[%1]").arg(number - 1);
    }
    static QString panel(int number) { return sample(number) + QStringLiteral(".nextElementSibling"); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFile::exists(textbookFolder() + QStringLiteral("/content/runner/samples.json")),
                 "build the content target first");
    }

    void init()
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ondaskor"), QStringLiteral("Samples"))
            .clear();
    }

    // Practice pages that have a project get the button under their heading,
    // a real button named by what it does; other pages get none.
    void projectButtonOnPracticePages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("button");
        QTest::newRow("1.2 practice") << PracticePage << true;
        QTest::newRow("2.4 practice, with samples") << QStringLiteral("3/242.htm") << true;
        QTest::newRow("1.2 theory") << QStringLiteral("2/2.htm") << false;
        QTest::newRow("2.7 theory, with samples") << SwapPage << false;
        QTest::newRow("1.2 tasks") << QStringLiteral("2/2.3.htm") << false;
    }

    void projectButtonOnPracticePages()
    {
        QFETCH(QString, page);
        QFETCH(bool, button);
        HtmlView view;
        view.setPageBridge(new SampleBridge(textbookFolder(), &view), textbookFolder());
        open(view, textbookFolder() + QStringLiteral("/content/") + page);
        QTRY_VERIFY_WITH_TIMEOUT(
            !runJs(view, QStringLiteral("document.documentElement.dataset.samplesReady || ''")).isEmpty(), 30000);
        const QString found = QStringLiteral("document.querySelectorAll('button.project-open')");
        QCOMPARE(runJs(view, found + QStringLiteral(".length")), button ? QStringLiteral("1") : QStringLiteral("0"));
        if (!button)
            return;
        QCOMPARE(runJs(view, found + QStringLiteral("[0].textContent")), QStringLiteral("Lazarus-та ашу"));
        QVERIFY(runJs(view, found + QStringLiteral("[0].getAttribute('aria-label')"))
                    .startsWith(QStringLiteral("Lazarus-та ашу: осы беттегі бағдарламаның дайын жобасын")));
        // Right under the heading, before the page's first step.
        QCOMPARE(runJs(view, found + QStringLiteral("[0].parentNode.previousElementSibling.className")),
                 QStringLiteral("page-head"));
        // The first stop of Tab in the page.
        runJs(view, QStringLiteral("document.activeElement && document.activeElement.blur()"));
        // The view passes its focus to the engine's widget that takes the keys.
        view.setFocus();
        QWidget *keys = view.focusProxy();
        QTRY_VERIFY(keys->hasFocus());
        QTest::keyClick(keys->focusProxy() ? keys->focusProxy() : keys, Qt::Key_Tab);
        QTRY_COMPARE(runJs(view, QStringLiteral("document.activeElement.className")), QStringLiteral("project-open"));
    }

    // The button pressed in the page, with lazarus-ide on the search path
    // (a stand-in recording its arguments) or not, over a documents folder
    // that may hold an earlier copy or cannot be written to.
    void projectOpensFromItsButton_data()
    {
        // earlier: "" (none), "copy", "copy without project" (its .lpi gone),
        // "blocked" (a file where the copies' folder goes)
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<int>("answer");       // the button pressed in the question
        QTest::addColumn<bool>("lazarus");     // lazarus-ide in PATH
        QTest::addColumn<QString>("unit");     // the copy's unit1.pas afterwards: "installed", "student's", "none"
        QTest::addColumn<bool>("opened");      // lazarus-ide started with the copy's .lpi
        QTest::addColumn<QStringList>("said"); // pieces of the one box shown besides the question, if any

        const int none = QMessageBox::NoButton;
        QTest::newRow("first copy, opened") << "" << none << true << "installed" << true << QStringList();
        QTest::newRow("earlier copy, replaced")
            << "copy" << int(QMessageBox::Yes) << true << "installed" << true << QStringList();
        QTest::newRow("earlier copy, kept and opened")
            << "copy" << int(QMessageBox::No) << true << "student's" << true << QStringList();
        QTest::newRow("earlier copy without its project file, kept")
            << "copy without project" << int(QMessageBox::No) << true << "student's" << false
            << QStringList{QStringLiteral("жоба файлы жоқ")};
        QTest::newRow("earlier copy, cancelled")
            << "copy" << int(QMessageBox::Cancel) << true << "student's" << false << QStringList();
        QTest::newRow("no Lazarus: how to install, where the copy is")
            << "" << none << false << "installed" << false
            << QStringList{QStringLiteral("sudo apt install lazarus"), QStringLiteral("%1/") + ProjectFile};
        QTest::newRow("documents not writable")
            << "blocked" << none << true << "none" << false << QStringList{QStringLiteral("көшіру мүмкін болмады")};
    }

    void projectOpensFromItsButton()
    {
        QFETCH(QString, earlier);
        QFETCH(int, answer);
        QFETCH(bool, lazarus);
        QFETCH(QString, unit);
        QFETCH(bool, opened);
        QFETCH(QStringList, said);

        QTemporaryDir root;
        const QString documents = root.filePath(QStringLiteral("Құжаттар"));
        const QString copy = documents + u'/' + ProjectFolder;
        const QString installedUnit = textbookFolder() + QStringLiteral("/content/projects/1.2/unit1.pas");
        if (earlier.startsWith(QLatin1String("copy")))
            writeFile(copy + QStringLiteral("/unit1.pas"), "the student's own changes");
        if (earlier == QLatin1String("copy"))
            writeFile(copy + u'/' + ProjectFile, "<CONFIG/>");
        if (earlier == QLatin1String("blocked"))
            writeFile(documents + QStringLiteral("/Ондаскор"), "not a folder");
        // The search path holds the stand-in only, or nothing at all.
        const QString bin = root.filePath(QStringLiteral("bin"));
        const QString record = root.filePath(QStringLiteral("arguments.txt"));
        QVERIFY(QDir().mkpath(bin));
        if (lazarus) {
            writeFile(bin + QStringLiteral("/lazarus-ide"),
                      "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() + "'\n");
            QVERIFY(QFile::setPermissions(bin + QStringLiteral("/lazarus-ide"),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.toLocal8Bit());
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

        HtmlView view;
        auto *bridge = new SampleBridge(textbookFolder(), &view);
        bridge->setDocumentsFolder(documents);
        view.setPageBridge(bridge, textbookFolder());
        open(view, textbookFolder() + QStringLiteral("/content/") + PracticePage);
        const QString button = QStringLiteral("document.querySelector('button.project-open')");
        QTRY_COMPARE_WITH_TIMEOUT(runJs(view, QStringLiteral("String(!!") + button + u')'), QStringLiteral("true"),
                                  30000);

        ModalCatcher catcher;
        catcher.setAnswer(QMessageBox::StandardButton(answer));
        // Pressed twice at once, as a double click does: it opens once.
        runJs(view, button + QStringLiteral(".click(); ") + button + QStringLiteral(".click()"));
        const int expectedBoxes = (answer != QMessageBox::NoButton ? 1 : 0) + (said.isEmpty() ? 0 : 1);
        if (opened)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes().size(), expectedBoxes, 10000);
        QTest::qWait(200); // nothing more comes: no second box, no late start
        QCOMPARE(catcher.boxes().size(), expectedBoxes);

        if (answer != QMessageBox::NoButton) {
            const ModalCatcher::Box &question = catcher.boxes().first();
            QCOMPARE(question.icon, QMessageBox::Question);
            QVERIFY2(question.text.contains(QStringLiteral("ауыстыру керек пе")), qPrintable(question.text));
            QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        if (!said.isEmpty()) {
            const QString text = catcher.boxes().last().text;
            for (const QString &piece : said)
                QVERIFY2(text.contains(piece.contains(QStringLiteral("%1")) ? piece.arg(copy) : piece),
                         qPrintable(text));
        }
        QCOMPARE(QFile::exists(record), opened);
        if (opened)
            QCOMPARE(readFile(record), (copy + u'/' + ProjectFile).toUtf8() + '\n');
        if (unit == QLatin1String("installed")) {
            QCOMPARE(readFile(copy + QStringLiteral("/unit1.pas")), readFile(installedUnit));
            QVERIFY(QFile::exists(copy + QStringLiteral("/unit1.lfm")));
            QVERIFY(QFile::exists(copy + u'/' + ProjectFile));
        } else if (unit == QLatin1String("student's")) {
            QCOMPARE(readFile(copy + QStringLiteral("/unit1.pas")), QByteArray("the student's own changes"));
        } else {
            QVERIFY(!QFileInfo(copy).isDir());
        }
    }

    void sampleRunsFromItsButton()
    {
        HtmlView view;
        auto *bridge = new SampleBridge(textbookFolder(), &view);
        if (!bridge->runner()->hasCompiler())
            QSKIP("fpc is not installed (Debian package fp-compiler)");
        view.setPageBridge(bridge, textbookFolder());
        open(view, textbookFolder() + QStringLiteral("/content/") + SwapPage);
        QTRY_VERIFY_WITH_TIMEOUT(
            runJs(view, QStringLiteral("document.documentElement.dataset.samplesReady || ''")).toInt() > 0, 30000);
        QVERIFY(view.pageHasBridge());
        // The page's own scripts do not see the bridge.
        QCOMPARE(runJs(view, QStringLiteral("typeof qt")), QStringLiteral("undefined"));
        // Buttons are buttons, named by their text; the output panel is a live region.
        QCOMPARE(runJs(view, panel(SwapSample) + QStringLiteral(".querySelector('button.sample-run').textContent")),
                 QStringLiteral("Іске қосу"));
        QCOMPARE(runJs(view, panel(SwapSample) + QStringLiteral(".querySelector('button.sample-reset').textContent")),
                 QStringLiteral("Бастапқы күйі"));
        QCOMPARE(runJs(view, panel(SwapSample)
                                 + QStringLiteral(".querySelector('.sample-output').getAttribute('aria-live')")),
                 QStringLiteral("polite"));

        runJs(view, panel(SwapSample) + QStringLiteral(".querySelector('button.sample-run').click()"));
        const QString output = panel(SwapSample) + QStringLiteral(".querySelector('.sample-output').innerText");
        QTRY_VERIFY_WITH_TIMEOUT(runJs(view, output).contains(QStringLiteral("аяқталды")), 30000);
        QCOMPARE(runJs(view, panel(SwapSample) + QStringLiteral(".querySelector('.sample-printed').textContent")),
                 QStringLiteral("X = 7, Y = 3"));
        QVERIFY(runJs(view, panel(SwapSample) + QStringLiteral(".querySelector('.sample-summary').textContent"))
                    .startsWith(QStringLiteral("Бағдарлама ")));

        // An error put in by the student is shown at its line, with the line marked.
        runJs(view, sample(SwapSample)
                        + QStringLiteral(".querySelector('code').textContent = 'procedure Swap(var A, B: Integer);\\n"
                                         "begin\\n  T := A;\\nend;'"));
        runJs(view, panel(SwapSample) + QStringLiteral(".querySelector('button.sample-run').click()"));
        QTRY_VERIFY_WITH_TIMEOUT(runJs(view, output).contains(QStringLiteral("3-жол: Identifier not found")), 30000);
        QVERIFY(runJs(view, output).contains(QStringLiteral("жарияланбаған")));
        QCOMPARE(runJs(view, sample(SwapSample) + QStringLiteral(".classList.contains('sample-has-error')")),
                 QStringLiteral("true"));
    }

    void editedCodeComesBack()
    {
        const QString edited = QStringLiteral("procedure Swap(var A, B: Integer);\nbegin\n  { менің нұсқам }\nend;");
        {
            HtmlView view;
            view.setPageBridge(new SampleBridge(textbookFolder(), &view), textbookFolder());
            open(view, textbookFolder() + QStringLiteral("/content/") + SwapPage);
            QTRY_VERIFY_WITH_TIMEOUT(
                !runJs(view, QStringLiteral("document.documentElement.dataset.samplesReady || ''")).isEmpty(), 30000);
            // Typed as a student types: the editor's own input event.
            runJs(view,
                  sample(SwapSample)
                      + QStringLiteral(".querySelector('code').focus(); document.execCommand('selectAll');"
                                       "document.execCommand('insertText', false, %1)")
                            .arg(QStringLiteral("'") + QString(edited).replace(u'\n', QStringLiteral("\\n")) + u'\''));
            QTRY_VERIFY_WITH_TIMEOUT(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ondaskor"),
                                               QStringLiteral("Samples"))
                                         .contains(shell::savedCodeKey(SwapPage, SwapSample)),
                                     10000);
        }
        HtmlView view;
        view.setPageBridge(new SampleBridge(textbookFolder(), &view), textbookFolder());
        open(view, textbookFolder() + QStringLiteral("/content/") + SwapPage);
        QTRY_VERIFY_WITH_TIMEOUT(
            !runJs(view, QStringLiteral("document.documentElement.dataset.samplesReady || ''")).isEmpty(), 30000);
        QCOMPARE(runJs(view, sample(SwapSample) + QStringLiteral(".textContent")), edited);
        // Drawn with the page's highlighting.
        QCOMPARE(runJs(view, sample(SwapSample) + QStringLiteral(".querySelector('.kw').textContent")),
                 QStringLiteral("procedure"));
        // "Бастапқы күйі" brings the page's version back and forgets the student's.
        runJs(view, panel(SwapSample) + QStringLiteral(".querySelector('button.sample-reset').click()"));
        QTRY_VERIFY(
            runJs(view, sample(SwapSample) + QStringLiteral(".textContent")).contains(QStringLiteral("Tmp := A;")));
        QTRY_VERIFY(!QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ondaskor"),
                               QStringLiteral("Samples"))
                         .contains(shell::savedCodeKey(SwapPage, SwapSample)));
    }

    void missingCompilerIsNamed()
    {
        HtmlView view;
        auto *bridge = new SampleBridge(textbookFolder(), &view);
        bridge->runner()->setCompiler(QStringLiteral("/nonexistent/fpc"));
        view.setPageBridge(bridge, textbookFolder());
        open(view, textbookFolder() + QStringLiteral("/content/") + SwapPage);
        QTRY_VERIFY_WITH_TIMEOUT(
            !runJs(view, QStringLiteral("document.documentElement.dataset.samplesReady || ''")).isEmpty(), 30000);
        const QString button = panel(SwapSample) + QStringLiteral(".querySelector('button.sample-run')");
        QVERIFY(runJs(view, button + QStringLiteral(".textContent"))
                    .contains(QStringLiteral("sudo apt install fp-compiler")));
        QCOMPARE(runJs(view, button + QStringLiteral(".disabled")), QStringLiteral("true"));
    }

    // The same page copied outside the textbook folder: no bridge in any
    // world of the page, no buttons, and the bridge refuses it by its address.
    void pageOutsideGetsNoBridge()
    {
        QTemporaryDir outside;
        const QString copy = outside.filePath(QStringLiteral("27.htm"));
        QVERIFY(QFile::copy(textbookFolder() + QStringLiteral("/content/") + SwapPage, copy));
        HtmlView view;
        auto *bridge = new SampleBridge(textbookFolder(), &view);
        view.setPageBridge(bridge, textbookFolder());
        QSignalSpy loaded(&view, &HtmlView::loadFinished);
        open(view, copy);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
        QTest::qWait(500); // the page script would have run by now
        QCOMPARE(runJs(view, QStringLiteral("typeof qt"), QWebEngineScript::ApplicationWorld),
                 QStringLiteral("undefined"));
        QCOMPARE(runJs(view, QStringLiteral("typeof qt")), QStringLiteral("undefined"));
        QCOMPARE(runJs(view, QStringLiteral("document.querySelectorAll('button.sample-run').length")),
                 QStringLiteral("0"));
        QVERIFY(!view.pageHasBridge());
        QVERIFY(bridge->pageOf(QUrl::fromLocalFile(copy).toString()).isEmpty());
        QVERIFY(bridge->samplesOf(QUrl::fromLocalFile(copy).toString())
                    .value(QStringLiteral("samples"))
                    .toList()
                    .isEmpty());
        // Nor does a practice page copied out of the folder reach a project.
        const QString practice = outside.filePath(QStringLiteral("2.1.htm"));
        QVERIFY(QFile::copy(textbookFolder() + QStringLiteral("/content/") + PracticePage, practice));
        QVERIFY(bridge->projectOf(QUrl::fromLocalFile(practice).toString()).isEmpty());
        QVERIFY(!bridge
                     ->projectOf(
                         QUrl::fromLocalFile(textbookFolder() + QStringLiteral("/content/") + PracticePage).toString())
                     .isEmpty());
        // Back inside, the bridge is offered again.
        loaded.clear();
        view.navigate(textbookFolder() + QStringLiteral("/content/") + SwapPage);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
        QVERIFY(view.pageHasBridge());
    }
};

QTEST_MAIN(TestSampleBridge)
#include "tst_samplebridge.moc"
