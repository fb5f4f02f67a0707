// The HTML view with the real engine: local pages load as UTF-8, a missing
// page gets the engine's error page, web links leave the textbook, and the
// keys for back, forward and zoom work.
#include "common/Application.h"
#include "shell/Book.h"
#include "shell/HtmlView.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

using shell::HtmlView;

class TestHtmlView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadsLocalPageAsUtf8();
    void missingPageShowsErrorPage();
    void backForwardAndZoomKeys();

private:
    QString page(const QString &name, const QString &title, const QString &body = {});
    QString runJs(HtmlView &view, const QString &script);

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
    view.view()->page()->runJavaScript(script, [&](const QVariant &value) {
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
    QCOMPARE(view.view()->title(), QStringLiteral("Кіріспе"));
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
    view.navigate(page("one.htm", "one", "<a id='web' href='https://example.org/'>web</a>"));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
    view.navigate(page("two.htm", "two"));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, 30000);

    QTest::keyClick(view.view()->focusProxy(), Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view.view()->title(), QStringLiteral("one"), 10000);
    QTest::keyClick(view.view()->focusProxy(), Qt::Key_Right, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view.view()->title(), QStringLiteral("two"), 10000);

    QTest::keyClick(view.view()->focusProxy(), Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(view.zoomFactor() > 1.0);
    QTRY_COMPARE(view.view()->zoomFactor(), view.zoomFactor());
    QTest::keyClick(view.view()->focusProxy(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view.zoomFactor(), 1.0);
    QTest::keyClick(view.view()->focusProxy(), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(view.zoomFactor() < 1.0);

    // A web link is not followed inside the textbook.
    QTest::keyClick(view.view()->focusProxy(), Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view.view()->title(), QStringLiteral("one"), 10000);
    const QUrl before = view.view()->url();
    runJs(view, QStringLiteral("document.getElementById('web').click(); 'clicked'"));
    QTest::qWait(0);
    QCOMPARE(view.view()->url(), before);
}

int main(int argc, char **argv)
{
    shell::prepareProcess();
    common::Application app(argc, argv, common::Application::Look::Themed);
    TestHtmlView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_htmlview.moc"
