// Searching as a student does: the book's search field and its results page,
// the find bar of the page, and the strip that returns to the last page read.
// The textbook window is opened as the program opens it (start screen, "Ашу").
#include "tests/shell/ShellFixture.h"
#include "tests/support/WindowTesting.h"

#include "shell/HtmlView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using testsupport::control;

// Drives the real textbook window with keys, clicks and page scripts, and checks what the student
// would see. Each test makes a ShellFixture, writes a small book into its program folder and then
// works on the window inside withTextbook(). Pages load and scripts answer asynchronously, so the
// tests wait with the QTRY macros for a title, address or label before taking the next step. The
// reading position is checked through the settings file, seeded before the window opens or read
// back afterwards.
class TestSearchWindow : public QObject
{
    Q_OBJECT

private slots:
    void searchOpensThePageWithTheMatchMarked();
    void searchWithoutResultsSaysSo();
    void findBarCountsAndCloses();
    void returnsToTheLastPageRead();
    void recordsThePageTheStudentChose();

private:
    static void writePage(const QString &folder, const QString &relative, const QString &body,
                          const QString &title = QStringLiteral("Бет"));
    static void writePages(const QString &programFolder);
};

// The folder and the relative path are joined without a separator, so the folder must end in a
// slash. Passing title and body to one arg() call fills both places in a single pass, so a %1
// inside the body would stay as it is.
void TestSearchWindow::writePage(const QString &folder, const QString &relative, const QString &body,
                                 const QString &title)
{
    const QString path = folder + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<!DOCTYPE html><html lang=\"kk\"><head><meta charset=\"utf-8\"><title>%1</title>"
                              "</head><body>%2</body></html>")
                   .arg(title, body)
                   .toUtf8());
}

// The book is tiny but its contents are counted on: 24.htm holds қазақ twice, once with a capital,
// which gives the "1 / 2" in the find bar.
void TestSearchWindow::writePages(const QString &programFolder)
{
    writePage(programFolder, QStringLiteral("content/1/1.htm"), QStringLiteral("<h1>Кіріспе</h1><p>Басы.</p>"));
    writePage(programFolder, QStringLiteral("content/3/24.htm"),
              QStringLiteral("<h1>Циклдер</h1><p>Біз қазақ тілінде оқимыз. Қазақ тілі бай.</p>"));
    QString longPage;
    // Two hundred paragraphs make the page tall enough to be scrolled to 300 and then 900, as
    // returnsToTheLastPageRead() does.
    for (int i = 0; i < 200; ++i)
        longPage += QStringLiteral("<p>Жол %1: қайталау.</p>").arg(i);
    writePage(programFolder, QStringLiteral("content/3/242.htm"), longPage);
    writePage(programFolder, QStringLiteral("content/3/243.htm"), QStringLiteral("<p>Сұрақтар.</p>"));
}

namespace {
shell::HtmlView *engine(shell::TextbookWindow *window)
{
    return control<shell::HtmlView>(window, "WebBrowser1");
}

// Compares the file path only. A result link carries a find part after the question mark, which
// toLocalFile() drops, so the same check fits pages opened from a search and pages opened
// directly.
bool endsWith(const QUrl &url, const QString &relative)
{
    return url.toLocalFile().endsWith(relative);
}
} // namespace

void TestSearchWindow::searchOpensThePageWithTheMatchMarked()
{
    ShellFixture fixture;
    writePages(fixture.programFolder);
    fixture.withTextbook([&] {
        auto *window = fixture.book->textbookWindow();
        // Ctrl+Shift+F takes the student to the field; typed without the
        // Kazakh letters, as on a Russian keyboard layout.
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        auto *field = control<QLineEdit>(window, "SearchEdit");
        QTRY_VERIFY(field->hasFocus());
        testsupport::typeText(field, QStringLiteral("казак"));
        QTest::keyClick(field, Qt::Key_Return);
        // The results page titles itself with the query as typed. Waiting for that title makes
        // sure the scripts below run on the results and not on the page before them.
        QTRY_COMPARE_WITH_TIMEOUT(engine(window)->title(), QStringLiteral("Іздеу: казак"), 20000);

        // The first result is topic 2.4's theory page; a click on it opens it.
        QString firstResult;
        // The script's answer arrives later through the callback, so the text is polled until it
        // is no longer empty.
        engine(window)->runScript(QStringLiteral("document.querySelector('ol.results li').innerText"),
                                  [&](const QVariant &text) { firstResult = text.toString(); });
        QTRY_VERIFY(!firstResult.isEmpty());
        // The file's own title is only "Бет"; the label 2.4 with Теория is worked out from its
        // path.
        QVERIFY2(firstResult.startsWith(u"2.4 Циклдік құрылымдар — Теория"), qPrintable(firstResult));
        QVERIFY(firstResult.contains(u"Біз қазақ тілінде"));
        engine(window)->runScript(QStringLiteral("document.querySelector('ol.results a').click()"));
        QTRY_VERIFY_WITH_TIMEOUT(endsWith(engine(window)->url(), QStringLiteral("content/3/24.htm")), 20000);

        // The match is marked: the find bar shows the page's own spelling
        // and counts both occurrences.
        auto *bar = control<QWidget>(window, "FindBar");
        QTRY_VERIFY(bar->isVisible());
        // The student typed казак, but the field holds the page's spelling, because the find part
        // of the result link carries the matched word.
        QCOMPARE(control<QLineEdit>(window, "FindEdit")->text(), QStringLiteral("қазақ"));
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(window, "FindCount")->text(), QStringLiteral("1 / 2"), 20000);
    });
}

// Starts the search with the button, where the test above uses Return, so both ways in are
// covered.
void TestSearchWindow::searchWithoutResultsSaysSo()
{
    ShellFixture fixture;
    writePages(fixture.programFolder);
    fixture.withTextbook([&] {
        auto *window = fixture.book->textbookWindow();
        auto *field = control<QLineEdit>(window, "SearchEdit");
        testsupport::typeText(field, QStringLiteral("жоқсөз"));
        QTest::mouseClick(control<QToolButton>(window, "SearchButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(engine(window)->title(), QStringLiteral("Іздеу: жоқсөз"), 20000);
        QString count;
        engine(window)->runScript(QStringLiteral("document.getElementById('count').innerText"),
                                  [&](const QVariant &text) { count = text.toString(); });
        QTRY_VERIFY(count.startsWith(u"Ештеңе табылмады"));
    });
}

void TestSearchWindow::findBarCountsAndCloses()
{
    ShellFixture fixture;
    writePages(fixture.programFolder);
    fixture.withTextbook([&] {
        auto *window = fixture.book->textbookWindow();
        auto *page = engine(window);
        // The introduction opens by itself. Its address is awaited first, so that its own loading
        // can't replace the page navigated to next.
        QTRY_VERIFY_WITH_TIMEOUT(endsWith(page->url(), QStringLiteral("content/1/1.htm")), 20000);
        page->navigate(fixture.programFolder + QStringLiteral("content/3/24.htm"));
        QTRY_VERIFY_WITH_TIMEOUT(page->title() == QStringLiteral("Бет") && !page->isLoading(), 20000);

        // Without Shift the same key opens the find bar of the page instead of going to the book's
        // search field.
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        auto *field = control<QLineEdit>(window, "FindEdit");
        QTRY_VERIFY(field->isVisible() && field->hasFocus());
        // The page area makes room for the bar below it.
        QVERIFY(control<QWidget>(window, "WebBrowser1")->geometry().bottom()
                < control<QWidget>(window, "FindBar")->geometry().top());
        testsupport::typeText(field, QStringLiteral("ҚАЗАҚ"));
        auto *count = control<QLabel>(window, "FindCount");
        // Typing alone starts the search; no Return is needed. The capitals find both қазақ and
        // Қазақ.
        QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("1 / 2"), 20000);
        // Return steps forward, Shift+Return back, and F3 forward again, sent to the window and
        // not to the field. The count follows: 2, 1, 2.
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(count->text(), QStringLiteral("2 / 2"));
        QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
        QTRY_COMPARE(count->text(), QStringLiteral("1 / 2"));
        QTest::keyClick(window, Qt::Key_F3);
        QTRY_COMPARE(count->text(), QStringLiteral("2 / 2"));
        // Typed without the Kazakh letters, the page's word is still found.
        field->clear();
        testsupport::typeText(field, QStringLiteral("казак"));
        // The count stood at "2 / 2" after F3, so "1 / 2" shows that the new word started a search
        // of its own from the first match.
        QTRY_COMPARE(count->text(), QStringLiteral("1 / 2"));

        // Escape hides the bar at once, gives the page area its full height back and returns the
        // focus to the page.
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!control<QWidget>(window, "FindBar")->isVisible());
        QCOMPARE(control<QWidget>(window, "WebBrowser1")->geometry().height(), 444);
        // The focus may sit on a widget nested inside the page area, so the test asks for an
        // ancestor and doesn't compare the two widgets directly.
        QTRY_VERIFY(control<QWidget>(window, "WebBrowser1")->isAncestorOf(QApplication::focusWidget()));
    });
}

void TestSearchWindow::returnsToTheLastPageRead()
{
    // The fixture hands over the settings folder so that a stored position is in place before the
    // window reads it. Topic 18 with practice stands for content/3/242.htm, the long page.
    ShellFixture fixture([](const QString &configFolder) {
        QDir().mkpath(configFolder + QStringLiteral("/Ondaskor"));
        QFile file(configFolder + QStringLiteral("/Ondaskor/Book.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[lastPage]\ntopic=18\npage=practice\nscrollY=300\n");
    });
    writePages(fixture.programFolder);
    fixture.withTextbook([&] {
        auto *window = fixture.book->textbookWindow();
        // The window still opens on the introduction, with the strip above it.
        auto *page = engine(window);
        QTRY_VERIFY_WITH_TIMEOUT(endsWith(page->url(), QStringLiteral("content/1/1.htm")), 20000);
        QVERIFY(control<QWidget>(window, "ResumeStrip")->isVisible());
        QCOMPARE(control<QLabel>(window, "ResumeText")->text(),
                 QStringLiteral("Соңғы оқыған бетіңіз: 2.4 Циклдік құрылымдар — Практика"));

        QTest::mouseClick(control<QPushButton>(window, "ResumeButton"), Qt::LeftButton);
        // Address first, then scroll position: the scroll can only be restored once the page is
        // there, so it is polled as well.
        QTRY_VERIFY_WITH_TIMEOUT(endsWith(page->url(), QStringLiteral("content/3/242.htm")), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(page->scrollY(), 300, 20000);
        QVERIFY(!control<QWidget>(window, "ResumeStrip")->isVisible());
        QCOMPARE(window->currentTopic(), 18);
        QVERIFY(control<QPushButton>(window, "Button1")->isVisible()); // "Мысалы" after a practice page

        // Reading on is kept: the new scroll position reaches the settings.
        page->scrollTo(900);
        // The position is saved some time after the scrolling, not at once. Each poll builds a new
        // QSettings with the same scope and names as the seeded file.
        QTRY_VERIFY_WITH_TIMEOUT(
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ondaskor"), QStringLiteral("Book"))
                    .value(QStringLiteral("lastPage/scrollY"))
                    .toInt()
                == 900,
            10000);
    });
}

void TestSearchWindow::recordsThePageTheStudentChose()
{
    ShellFixture fixture;
    writePages(fixture.programFolder);
    fixture.withTextbook([&] {
        auto *window = fixture.book->textbookWindow();
        // Nothing is offered on the first start, and the introduction that
        // opens by itself is not recorded.
        QVERIFY(!control<QWidget>(window, "ResumeStrip")->isVisible());
        // Opens the settings anew at each call, so a value saved meanwhile is seen. A missing key
        // gives an empty string, which is what "nothing recorded" looks like.
        const auto stored = [] {
            return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ondaskor"),
                             QStringLiteral("Book"))
                .value(QStringLiteral("lastPage/page"))
                .toString();
        };
        QCOMPARE(stored(), QString());
        QTest::mouseClick(control<QPushButton>(window, "TntButton1"), Qt::LeftButton);
        // Read without waiting: the choice of page must be stored by the time the click has been
        // handled, unlike the scroll position, which may follow later.
        QCOMPARE(stored(), QStringLiteral("theory"));
    });
}

// Creates a full QApplication, which the widgets, key events and focus checks here need.
QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
