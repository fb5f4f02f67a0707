// The run buttons in the real engine, on a real page of the built textbook: a
// sample run from its button shows its output in the page, an edited sample
// comes back when the page is opened again, a missing compiler is named with
// the command that installs it, and a page from outside the textbook folder
// gets no bridge and no buttons.
#include "shell/HtmlView.h"
#include "shell/SampleBridge.h"
#include "shell/SampleRunner.h"

#include <QDir>
#include <QFile>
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
        // Back inside, the bridge is offered again.
        loaded.clear();
        view.navigate(textbookFolder() + QStringLiteral("/content/") + SwapPage);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
        QVERIFY(view.pageHasBridge());
    }
};

QTEST_MAIN(TestSampleBridge)
#include "tst_samplebridge.moc"
