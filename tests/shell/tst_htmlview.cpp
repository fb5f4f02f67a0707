// The HTML view with the real engine: local pages load as UTF-8, a missing
// page gets the engine's error page, web links leave the textbook, the keys
// for back, forward and zoom work, and the view's own API (the scroll
// position, find in the page, saving as PDF) does what its windows rely on.
#include "tests/shell/PdfText.h"
#include "common/Application.h"
#include "shell/Book.h"
#include "shell/HtmlView.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QPageLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using shell::HtmlView;

// Stands in for the system's browser.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> links;

public Q_SLOTS:
    void open(const QUrl &url) { links << url; }
};

class TestHtmlView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadsLocalPageAsUtf8();
    void missingPageShowsErrorPage();
    void backForwardAndZoomKeys();
    void pageReachesScreenReader();
    void scrollPositionRestoredAndTold();
    void findCountsMatches();
    void savesThePageAsPdf();

private:
    QString page(const QString &name, const QString &title, const QString &body = {});
    QString runJs(HtmlView &view, const QString &script);
    // Where the page takes keys and clicks: the engine's drawing area.
    static QWidget *pageWidget(HtmlView &view) { return view.focusProxy()->focusProxy(); }

    QTemporaryDir m_dir;
};

void TestHtmlView::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestHtmlView::page(const QString &name, const QString &title, const QString &body)
{
    // No charset declared: the view's default encoding must be UTF-8.
    const QString path = QDir(m_dir.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body).toUtf8());
    return path;
}

QString TestHtmlView::runJs(HtmlView &view, const QString &script)
{
    QString result;
    bool done = false;
    view.runScript(script, [&](const QVariant &value) {
        result = value.toString();
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return result;
}

void TestHtmlView::loadsLocalPageAsUtf8()
{
    HtmlView view;
    view.resize(548, 444);
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.navigate(page("kk.htm", QStringLiteral("Кіріспе"), QStringLiteral("<p>ә ғ қ ң ө ұ ү һ і</p>")));
    QVERIFY(!view.hasView()); // nothing starts the engine before the view is shown
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(loaded.at(0).at(0).toBool(), true);
    QCOMPARE(view.title(), QStringLiteral("Кіріспе"));
    QCOMPARE(runJs(view, QStringLiteral("document.body.innerText")), QStringLiteral("ә ғ қ ң ө ұ ү һ і"));
}

void TestHtmlView::missingPageShowsErrorPage()
{
    HtmlView view;
    view.resize(548, 444);
    view.show();
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.navigate(QDir(m_dir.path()).filePath("missing.htm"));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QCOMPARE(loaded.at(0).at(0).toBool(), false);
    QCOMPARE(view.requestedUrl(), QUrl::fromLocalFile(QDir(m_dir.path()).filePath("missing.htm")));
}

void TestHtmlView::backForwardAndZoomKeys()
{
    HtmlView view;
    view.resize(548, 444);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.navigate(page("one.htm", "one",
                       "<a id='web' href='https://example.org/textbook'"
                       " style='position:absolute;left:0;top:0;width:200px;height:100px;display:block'>web</a>"));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
    view.navigate(page("two.htm", "two"));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, 30000);

    QTest::keyClick(pageWidget(view), Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("one"), 10000);
    QTest::keyClick(pageWidget(view), Qt::Key_Right, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("two"), 10000);

    QTest::keyClick(pageWidget(view), Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(view.zoomFactor() > 1.0);
    QTRY_VERIFY(qAbs(runJs(view, QStringLiteral("String(window.devicePixelRatio)")).toDouble() - view.zoomFactor())
                < 0.001);
    QTest::keyClick(pageWidget(view), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view.zoomFactor(), 1.0);
    QTest::keyClick(pageWidget(view), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(view.zoomFactor() < 1.0);

    // A web link goes to the system's browser and is not followed inside
    // the textbook.
    QTest::keyClick(pageWidget(view), Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("one"), 10000);
    const QUrl before = view.url();
    LinkCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    const auto stopCatching = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
    // The engine reports a start even for a navigation it then refuses; what
    // must not happen is a new page in the view: no new address, no history.
    QSignalSpy moved(&view, &HtmlView::urlChanged);
    const QString history = runJs(view, QStringLiteral("String(history.length)"));
    // A click before the page's first frame is drawn is lost: click again
    // until the link has reached the browser.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTest::mouseClick(pageWidget(view), Qt::LeftButton, {}, QPoint(50, 20));
        if (QTest::qWaitFor([&] { return !browser.links.isEmpty(); }, 1000))
            break;
    }
    QCOMPARE(browser.links, QList<QUrl>{QUrl(QStringLiteral("https://example.org/textbook"))});
    // A round trip through the page: a navigation the click started is known by now.
    QCOMPARE(runJs(view, QStringLiteral("document.title")), QStringLiteral("one"));
    for (const QList<QVariant> &change : moved)
        QCOMPARE(change.at(0).toUrl(), before); // at most the way back to it settling
    QCOMPARE(view.url(), before);
    QCOMPARE(runJs(view, QStringLiteral("String(history.length)")), history);
}

namespace {
// Every node under the interface, as "role: name", depth first.
void collectNodes(QAccessibleInterface *node, QStringList &nodes, int depth = 0)
{
    if (!node || !node->isValid() || depth > 40)
        return;
    nodes << QStringLiteral("%1: %2").arg(int(node->role())).arg(node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i)
        collectNodes(node->child(i), nodes, depth + 1);
}
} // namespace

void TestHtmlView::pageReachesScreenReader()
{
    // A screen reader's presence turns Qt's accessibility on; the page's
    // structure must then reach it through the view's accessible interface.
    QAccessible::setActive(true);
    HtmlView view;
    view.resize(548, 444);
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.navigate(page("read.htm", "read",
                       QStringLiteral("<h1>Кіріспе</h1><p>Delphi ортасы туралы бірінші абзац.</p>")));
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
    QStringList nodes;
    const auto heading = QStringLiteral("%1: Кіріспе").arg(int(QAccessible::Heading));
    const auto paragraph = QStringLiteral("%1: Delphi ортасы туралы бірінші абзац.").arg(int(QAccessible::StaticText));
    const bool found = QTest::qWaitFor(
        [&] {
            nodes.clear();
            collectNodes(QAccessible::queryAccessibleInterface(&view), nodes);
            return nodes.contains(heading) && nodes.contains(paragraph);
        },
        20000);
    QAccessible::setActive(false);
    QVERIFY2(found, qPrintable(nodes.join(u'\n')));
}

void TestHtmlView::scrollPositionRestoredAndTold()
{
    QString tall;
    for (int i = 0; i < 300; ++i)
        tall += QStringLiteral("<p>Жол %1</p>").arg(i);
    const QString path = page("tall.htm", "tall", tall);
    HtmlView view;
    view.resize(548, 444);
    view.show();
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    QSignalSpy scrolled(&view, &HtmlView::scrolled);
    // The page comes back where the reader left it once it has loaded.
    view.navigate(path, 700);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(view.scrollY(), 700, 10000);
    QCOMPARE(runJs(view, QStringLiteral("String(window.scrollY)")), QStringLiteral("700"));
    QCOMPARE(scrolled.constLast().at(0).toInt(), 700);
    view.scrollTo(120);
    QTRY_COMPARE(view.scrollY(), 120);
    QCOMPARE(scrolled.constLast().at(0).toInt(), 120);
    // Another page starts at its top.
    view.navigate(page("tall2.htm", "tall2", tall));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, 30000);
    QCOMPARE(runJs(view, QStringLiteral("String(window.scrollY)")), QStringLiteral("0"));
    QTRY_COMPARE(view.scrollY(), 0);
}

void TestHtmlView::findCountsMatches()
{
    HtmlView view;
    view.resize(548, 444);
    view.show();
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.navigate(page("find.htm", "find", QStringLiteral("<p>Цикл, цикл денесі.</p><p>Тағы бір цикл.</p>")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
    QSignalSpy found(&view, &HtmlView::found);
    const auto next = [&](const QString &text, bool backward) {
        const qsizetype before = found.size();
        view.findText(text, backward);
        if (!QTest::qWaitFor([&] { return found.size() > before; }, 10000))
            return QStringLiteral("<no answer>");
        return QStringLiteral("%1 / %2").arg(found.constLast().at(0).toInt()).arg(found.constLast().at(1).toInt());
    };
    QCOMPARE(next(QStringLiteral("цикл"), false), QStringLiteral("1 / 3"));
    QCOMPARE(next(QStringLiteral("цикл"), false), QStringLiteral("2 / 3"));
    QCOMPARE(next(QStringLiteral("цикл"), true), QStringLiteral("1 / 3"));
    QCOMPARE(next(QStringLiteral("цикл"), true), QStringLiteral("3 / 3")); // round the page's end
    QCOMPARE(next(QStringLiteral("массив"), false), QStringLiteral("0 / 0"));
    // The page's text, as the find bar reads it to spell the word as the page does.
    QString text;
    view.pageText([&](const QString &value) { text = value; });
    QTRY_VERIFY(!text.isEmpty());
    QCOMPARE(text, QStringLiteral("Цикл, цикл денесі.\n\nТағы бір цикл."));
}

void TestHtmlView::savesThePageAsPdf()
{
    HtmlView view;
    view.resize(548, 444);
    view.show();
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.navigate(page("print.htm", "print",
                       QStringLiteral("<h1>Циклдік құрылымдар</h1><pre>for i := 1 to 10 do</pre>"
                                      "<style>@media print { .screen-only { display: none } }</style>"
                                      "<p class='screen-only'>Экранда ғана</p>")));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
    QSignalSpy saved(&view, &HtmlView::pdfSaved);
    const QString pdf = QDir(m_dir.path()).filePath("Циклдер.pdf");
    view.saveAsPdf(pdf, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15)));
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 30000);
    QCOMPARE(saved.at(0).at(0).toString(), pdf);
    QVERIFY(saved.at(0).at(1).toBool());
    // Printed with the page's print style: text that stays text.
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(u"Циклдік құрылымдар"), qPrintable(text));
    QVERIFY2(text.contains(u"for i := 1 to 10 do"), qPrintable(text));
    QVERIFY2(!text.contains(u"Экранда ғана"), qPrintable(text));
}

int main(int argc, char **argv)
{
    shell::prepareProcess();
    common::Application app(argc, argv, common::Application::Look::Themed);
    TestHtmlView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_htmlview.moc"
