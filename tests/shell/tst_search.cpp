// The book's search: folding for a Russian keyboard layout, word-start
// matching, the text a page shows, ranking, and the index over a folder.
#include "shell/FindBar.h"
#include "shell/SearchIndex.h"
#include "shell/ReadingPosition.h"
#include "shell/SearchResults.h"

#include <QSettings>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace shell::search;

// Checks the book's search from the bottom up, without a window: fold() first, then pageText(),
// then an Index filled from small pages in memory or on disk, and last the shell functions that
// label pages, write the results page and restore the reading position. Most checks send HTML
// through pageText() into Index::add() and read the Hit list from search(), where a hit names its
// page by a number that index.page() resolves. Each test builds its own index or temporary folder,
// so no state passes between tests and they can run in any order.
class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: foldsKazakhLetters_data() fills a table, then
    // foldsKazakhLetters() runs once for each of its rows. Rename both halves of such a pair
    // together, or the test loses its rows.
    void foldsKazakhLetters_data();
    void foldsKazakhLetters();
    void matches_data();
    void matches();
    void pageTextLeavesMarkupOut();
    void pageTextOfHostileMarkup_data();
    void pageTextOfHostileMarkup();
    void titleRanksAboveHeadingAboveText();
    void contextMarksTheMatch();
    void buildsFromEveryPageBelowContent();
    void describesPages_data();
    void describesPages();
    void resultsPageLinksAndMarks();
    void findInPageUsesThePagesSpelling_data();
    void findInPageUsesThePagesSpelling();
    void readingPosition_data();
    void readingPosition();
    void readingPositionRoundTrip();
};

// Each letter row holds the small and the capital form, so lowering and folding are checked at
// once. Folding loses information: ұ and ү both become у, so a folded word can't be turned back
// into the page's spelling. That is why hits carry the page's own word.
void TestSearch::foldsKazakhLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("ә") << "ә Ә" << "а а";
    QTest::newRow("ғ") << "ғ Ғ" << "г г";
    QTest::newRow("қ") << "қ Қ" << "к к";
    QTest::newRow("ң") << "ң Ң" << "н н";
    QTest::newRow("ө") << "ө Ө" << "о о";
    QTest::newRow("ұ") << "ұ Ұ" << "у у";
    QTest::newRow("ү") << "ү Ү" << "у у";
    QTest::newRow("һ") << "һ Һ" << "х х";
    QTest::newRow("і") << "і І" << "и и";
    QTest::newRow("ё") << "ё Ё" << "е е";
    QTest::newRow("Russian and Latin only lower") << "Цикл FOR" << "цикл for";
    QTest::newRow("a word") << "Қазақстан" << "казакстан";
}

void TestSearch::foldsKazakhLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(fold(text), folded);
}

// Each row is a one-page index and one query. matchedWord is the word as the page spells it, and
// it stays empty in the rows that expect no hit.
void TestSearch::matches_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("matchedWord");
    QTest::newRow("Russian layout finds Kazakh") << "<p>Біз қазақ тілінде оқимыз</p>" << "казак" << true << "қазақ";
    // The reverse of the row above: with қазақ typed and казак on the page, a match needs both the
    // query and the page text to be folded.
    QTest::newRow("Kazakh finds Russian layout") << "<p>казак тілі</p>" << "қазақ" << true << "казак";
    QTest::newRow("case") << "<p>ЦИКЛ for</p>" << "цикл" << true << "ЦИКЛ";
    // The query matches only the beginning of the word, yet the hit reports the whole word with
    // its suffixes, Массивтермен. The next row shows the limit: массив inside бірмассив is not a
    // hit.
    QTest::newRow("word start finds suffixes") << "<p>Массивтермен жұмыс</p>" << "массив" << true << "Массивтермен";
    QTest::newRow("not inside a word") << "<p>бірмассив</p>" << "массив" << false << "";
    QTest::newRow("all words must occur") << "<p>цикл және массив</p>" << "цикл жол" << false << "";
    // The query names массив first, but the word reported is цикл, the one that comes first on the
    // page.
    QTest::newRow("several words in any order") << "<p>цикл және массив</p>" << "массив цикл" << true << "цикл";
    QTest::newRow("punctuation in the query") << "<p>for цикл.</p>" << "«цикл»!" << true << "цикл";
    QTest::newRow("punctuation around the word") << "<p>(Button1Click)</p>" << "button1" << true << "Button1Click";
    QTest::newRow("no match") << "<p>Кіріспе</p>" << "массив" << false << "";
    // A query of blanks holds no word at all. It has to give no hits, although "every word occurs"
    // would hold trivially for such a query.
    QTest::newRow("empty query") << "<p>Кіріспе</p>" << "  " << false << "";
    QTest::newRow("markup is never matched") << "<p class=\"note\"><span>мәтін</span></p>" << "span" << false << "";
    QTest::newRow("attribute values are not text") << "<p class=\"note\">мәтін</p>" << "note" << false << "";
    QTest::newRow("styles are not text") << "<style>p { color: red }</style><p>мәтін</p>" << "color" << false << "";
    QTest::newRow("character references decoded") << "<p>a &lt; b &amp;&amp; c</p>" << "b" << true << "b";
}

void TestSearch::matches()
{
    QFETCH(QString, page);
    QFETCH(QString, query);
    QFETCH(bool, found);
    QFETCH(QString, matchedWord);
    Index index;
    index.add(QStringLiteral("content/x.htm"), pageText(page));
    const QList<Hit> hits = index.search(query);
    // Compared before first() is called: if a hit is expected and none came, the test ends here
    // instead of reading from an empty list.
    QCOMPARE(!hits.isEmpty(), found);
    if (found)
        QCOMPARE(hits.first().matchedWord, matchedWord);
}

// One page with everything a browser doesn't show as body text: doctype, title, link, script and
// comment. The title goes to its own field and is left out of the text, while headings appear both
// in their list and in the text.
void TestSearch::pageTextLeavesMarkupOut()
{
    const PageText page = pageText(
        u"<!DOCTYPE html><html lang=\"kk\"><head><meta charset=\"utf-8\"><title>2.4 Циклдер</title>"
        u"<link rel=\"stylesheet\" href=\"../style.css\"><script>var x = 1 < 2;</script></head>"
        u"<body><h1>Циклдік   құрылымдар</h1><!-- a note --><p>Бірінші&nbsp;абзац.</p>"
        u"<pre>for i := 1 to 3 do\n  WriteLn(i);</pre><h2>Қайталау</h2><ul><li>бір</li><li>екі</li></ul></body></html>");
    QCOMPARE(page.title, QStringLiteral("2.4 Циклдер"));
    QCOMPARE(page.headings, (QStringList{QStringLiteral("Циклдік құрылымдар"), QStringLiteral("Қайталау")}));
    // Blocks are joined by one newline, with none at the end. The three blanks inside the h1
    // shrink to one, but in the pre block the line break and the two-space indent survive.
    QCOMPARE(page.text, QStringLiteral("Циклдік құрылымдар\nБірінші абзац.\nfor i := 1 to 3 do\n  WriteLn(i);\n"
                                       "Қайталау\nбір\nекі"));
}

// Each row is read by the same rules a browser follows for broken or unusual markup, so the search
// finds just what the reader sees. Only the text field is compared.
void TestSearch::pageTextOfHostileMarkup_data()
{
    // Markup a teacher's page may hold, read as a browser reads it.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::newRow("> inside an attribute value") << "<p title=\"a > b\">мәтін</p>" << "мәтін";
    QTest::newRow("< inside an attribute value") << "<p data-x='<h1>тақырып</h1>'>мәтін</p>" << "мәтін";
    QTest::newRow("tag in a script string") << "<script>document.write('<p>жоқ</p>')</script><p>бар</p>" << "бар";
    // A style element ends at the first </style>, even inside a quoted CSS string. The rest of the
    // rule, '; }, therefore becomes visible text on a line of its own before the paragraph.
    QTest::newRow("end tag in a style") << "<style>p::after { content: '</style>'; }</style><p>бар</p>" << "'; }\nбар";
    QTest::newRow("unclosed comment") << "<p>бар</p><!-- жоқ <p>жоқ</p>" << "бар";
    // A comment leaves no gap: the text on both sides joins into one word, бірекі, so a search for
    // екі wouldn't find a word start there.
    QTest::newRow("comment with a tag inside") << "<p>бір<!-- <b>жоқ</b> -->екі</p>" << "бірекі";
    QTest::newRow("reference without semicolon") << "<p>a &amp b &lt c</p>" << "a & b < c";
    QTest::newRow("numeric reference") << "<p>&#1179;&#x49B;</p>" << "ққ";
    QTest::newRow("upper-case tags") << "<P>бір</P><DIV>екі</DIV>" << "бір\nекі";
    QTest::newRow("unclosed tags") << "<ul><li>бір<li>екі</ul><p>үш" << "бір\nекі\nүш";
    // A < followed by a blank is plain text, but <d opens a tag, which runs to the next > and so
    // swallows the </p>. What remains is "a < b and c", without the trailing blank.
    QTest::newRow("lone <") << "<p>a < b and c <d</p>" << "a < b and c";
    QTest::newRow("bare > and ]]>") << "<p>a > b ]]> c</p>" << "a > b ]]> c";
    QTest::newRow("template") << "<template><p>жоқ</p></template><p>бар</p>" << "бар";
}

void TestSearch::pageTextOfHostileMarkup()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(pageText(html).text, text);
}

// The pages are added in the reverse of the expected order, and the text page holds the word three
// times. Neither insertion order nor the number of occurrences can therefore produce the ranking;
// only the place of the match can.
void TestSearch::titleRanksAboveHeadingAboveText()
{
    Index index;
    index.add(QStringLiteral("text.htm"), pageText(u"<title>Кіріспе</title><p>массив массив массив</p>"));
    index.add(QStringLiteral("heading.htm"), pageText(u"<title>Кіріспе</title><h2>Массивтер</h2><p>басқа</p>"));
    index.add(QStringLiteral("title.htm"), pageText(u"<title>Массивтермен жұмыс</title><p>мәтін</p>"));
    const QList<Hit> hits = index.search(u"массив");
    QCOMPARE(hits.size(), 3);
    QCOMPARE(index.page(hits[0].page).path, QStringLiteral("title.htm"));
    QCOMPARE(index.page(hits[1].page).path, QStringLiteral("heading.htm"));
    QCOMPARE(index.page(hits[2].page).path, QStringLiteral("text.htm"));
}

void TestSearch::contextMarksTheMatch()
{
    Index index;
    // Four characters repeated 40 times put 160 characters before the last words of the paragraph,
    // enough for the context to be cut at its start and begin with an ellipsis.
    const QString longBefore = QStringLiteral("сөз ").repeated(40);
    index.add(QStringLiteral("p.htm"), pageText(QStringLiteral("<p>Бірінші жол.</p><p>") + longBefore + QStringLiteral("мұнда массивтер туралы.</p>")));
    const QList<Hit> hits = index.search(u"МАССИВ");
    QCOMPARE(hits.size(), 1);
    const Hit &hit = hits.first();
    QVERIFY(hit.context.startsWith(u'…'));
    QVERIFY(!hit.context.contains(u"Бірінші")); // one line of context only
    // matchStart and matchLength count within the context string, ellipsis included, not within
    // the page text. The marked part is the whole word массивтер, although only массив was
    // searched.
    QCOMPARE(hit.context.mid(hit.matchStart, hit.matchLength), QStringLiteral("массивтер"));
}

void TestSearch::buildsFromEveryPageBelowContent()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto write = [&](const QString &relative, const QByteArray &bytes) {
        // Opening a file for writing doesn't create its folders, so they are made first. The file
        // closes when the lambda returns, which puts the bytes on disk before Index::build() reads
        // them.
        QDir(folder.path()).mkpath(QFileInfo(folder.filePath(relative)).path());
        QFile file(folder.filePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("content/3/26.htm"), "<title>Массивтер</title><p>Массив – бір типті элементтер.</p>");
    write(QStringLiteral("content/teacher/extra.html"), "<title>Мұғалімнің беті</title><p>массивтерді қайталау</p>");
    write(QStringLiteral("content/img/note.txt"), "массив");
    write(QStringLiteral("outside.htm"), "<p>массив</p>");
    const Index index = Index::build(folder.path());
    QCOMPARE(index.size(), 2);
    QStringList paths;
    for (const Hit &hit : index.search(u"массив"))
        paths.append(index.page(hit.page).path);
    // Hits come in rank order, and the sort keeps this test independent of it. The paths are
    // relative to the book's folder and start with content/.
    paths.sort();
    QCOMPARE(paths, (QStringList{QStringLiteral("content/3/26.htm"), QStringLiteral("content/teacher/extra.html")}));
}

// The first five rows pass "x" as title to show that a known page takes its topic from the path
// alone. The folder number isn't the chapter number: content/3/24.htm is topic 2.4, and
// content/2/8.3.htm is 1.8.
void TestSearch::describesPages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("kind");
    QTest::newRow("theory") << "content/3/24.htm" << "x" << "2.4 Циклдік құрылымдар" << "Теория";
    QTest::newRow("practice") << "content/2/10.1.htm" << "x" << "1.10. Файлдармен және диалогты терезелермен жұмыс"
                              << "Практика";
    QTest::newRow("control") << "content/3/213.htm" << "x" << "2.1 Объектіге бейімделген бағдарламалау негіздері"
                             << "Бақылау";
    QTest::newRow("tasks") << "content/2/8.3.htm" << "x" << "1.8. Ауыстырғыш және тізімдік компоненттер"
                           << "Тапсырмалар";
    QTest::newRow("tree page only") << "content/3/28.htm" << "x" << "3. Жобалық жұмыстар" << "Теория";
    // Here the topic comes from the page's title, with the dash and the book's name after it cut
    // off. The last row has no title either and falls back to the path.
    QTest::newRow("user guide") << "content/1/help.htm" << "Қолданушыға көмек — Ондаскор"
                                << "Қолданушыға көмек" << "Пайдаланушы нұсқаулығы";
    QTest::newRow("teacher's page") << "content/teacher/extra.htm" << "Қосымша жаттығулар — Ондаскор"
                                    << "Қосымша жаттығулар" << "";
    QTest::newRow("page without title") << "content/x.htm" << "" << "content/x.htm" << "";
}

void TestSearch::describesPages()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QString, topic);
    QFETCH(QString, kind);
    const shell::PageLabel label = shell::describePage(path, title);
    QCOMPARE(label.topic, topic);
    QCOMPARE(label.kind, kind);
}

// The page text holds a literal <b> after decoding and the query has angle brackets too, so both
// must be escaped again in the results page. Only the mark element around the match may be real
// markup.
void TestSearch::resultsPageLinksAndMarks()
{
    Index index;
    index.add(QStringLiteral("content/3/26.htm"), pageText(u"<title>x</title><p>a &lt;b&gt; қазақша массивтер</p>"));
    const QList<Hit> hits = index.search(u"казакша");
    QCOMPARE(hits.size(), 1);
    const QString html = shell::resultsPage(QStringLiteral("<казакша>"), index, hits, QStringLiteral("/book"));
    QVERIFY(html.contains(u"Іздеу: «&lt;казакша&gt;»"));
    QVERIFY(html.contains(u"2.6 Массивтермен жұмыс</a> — Теория"));
    QVERIFY(html.contains(u"a &lt;b&gt; <mark>қазақша</mark> массивтер"));
    const qsizetype href = html.indexOf(u"href=\"file:///book/content/3/26.htm?find=");
    QVERIFY(href > 0);
    // The 6 is the length of href=" and the link runs up to the next quote. Its find part must
    // give back қазақша, the page's spelling, and not the typed казакша.
    const QString link = html.mid(href + 6, html.indexOf(u'"', href + 6) - href - 6);
    QCOMPARE(shell::findWordOf(QUrl(link)), QStringLiteral("қазақша"));

    const QString none = shell::resultsPage(QStringLiteral("жоқ"), index, {}, QStringLiteral("/book"));
    QVERIFY(none.contains(u"Ештеңе табылмады"));
}

// Unlike the index, the find bar matches inside words: дарлама is found in бағдарламалау. It
// returns just the matched stretch, so ТІЛ gives тіл and not тілінде.
void TestSearch::findInPageUsesThePagesSpelling_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spelled");
    QTest::newRow("typed without Kazakh letters") << "Біз қазақ тілінде" << "казак" << "қазақ";
    QTest::newRow("typed in capitals") << "Біз қазақ тілінде" << "ТІЛ" << "тіл";
    QTest::newRow("inside a word, as a browser finds") << "бағдарламалау" << "дарлама" << "дарлама";
    QTest::newRow("absent stays as typed") << "Біз қазақ" << "массив" << "массив";
}

void TestSearch::findInPageUsesThePagesSpelling()
{
    QFETCH(QString, page);
    QFETCH(QString, typed);
    QFETCH(QString, spelled);
    QCOMPARE(shell::FindBar::pageSpelling(page, typed), spelled);
}

// The last page read, as the settings file holds it; what names no page of
// the book is ignored.
void TestSearch::readingPosition_data()
{
    QTest::addColumn<QString>("file");
    // In the rows with -1 the action and scrollY columns are fillers that are never compared.
    QTest::addColumn<int>("topic"); // -1: nothing offered
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("scrollY");
    QTest::newRow("practice page scrolled")
        << "[lastPage]\ntopic=18\npage=practice\nscrollY=640\n" << 18 << int(shell::Action::Practice) << 640;
    QTest::newRow("tree page") << "[lastPage]\ntopic=22\npage=tree\nscrollY=0\n" << 22 << int(shell::Action::Tree) << 0;
    QTest::newRow("no file") << "" << -1 << 0 << 0;
    // Topic 22 is accepted in a row above and 23 is refused, which pins the upper limit.
    QTest::newRow("topic out of range") << "[lastPage]\ntopic=23\npage=theory\n" << -1 << 0 << 0;
    QTest::newRow("page the topic lacks") << "[lastPage]\ntopic=15\npage=practice\n" << -1 << 0 << 0;
    QTest::newRow("chapter node") << "[lastPage]\ntopic=1\npage=tree\n" << -1 << 0 << 0;
    QTest::newRow("unknown page") << "[lastPage]\ntopic=3\npage=video\n" << -1 << 0 << 0;
    QTest::newRow("not a number") << "[lastPage]\ntopic=abc\npage=theory\n" << -1 << 0 << 0;
    // A bad scroll value doesn't cost the reader the page: -5 becomes 0 and topic 3 is still
    // offered.
    QTest::newRow("negative scroll") << "[lastPage]\ntopic=3\npage=theory\nscrollY=-5\n" << 3
                                     << int(shell::Action::Theory) << 0;
    QTest::newRow("binary noise") << QString::fromLatin1("\x01\x02[[[\xff==\n") << -1 << 0 << 0;
}

void TestSearch::readingPosition()
{
    QFETCH(QString, file);
    QFETCH(int, topic);
    QFETCH(int, action);
    QFETCH(int, scrollY);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Book.conf"));
    // An empty row leaves the file uncreated, and QSettings then reads as having no keys, as on a
    // first start.
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.toLatin1());
    }
    const QSettings settings(path, QSettings::IniFormat);
    const auto position = shell::loadReadingPosition(settings);
    QCOMPARE(position.has_value(), topic >= 0);
    if (position) {
        QCOMPARE(position->topic, topic);
        QCOMPARE(int(position->action), action);
        QCOMPARE(position->scrollY, scrollY);
    }
}

void TestSearch::readingPositionRoundTrip()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Book.conf"));
    const shell::ReadingPosition stored{20, shell::Action::Tasks, 1234};
    {
        // The inner block matters: the QSettings destructor writes pending changes to the file
        // before a second object reads the position back.
        QSettings settings(path, QSettings::IniFormat);
        shell::saveReadingPosition(settings, stored);
    }
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(shell::loadReadingPosition(settings), std::optional(stored));
    // The sentence shown to the reader is built from topic and action only: topic 20 gives 2.6 and
    // Tasks gives Тапсырмалар, while the scroll position 1234 is left out.
    QCOMPARE(shell::readingPositionText(stored),
             QStringLiteral("Соңғы оқыған бетіңіз: 2.6 Массивтермен жұмыс — Тапсырмалар"));
}

// Starts only a QCoreApplication, so no test here may create a widget; FindBar is used through its
// static pageSpelling() alone.
QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
