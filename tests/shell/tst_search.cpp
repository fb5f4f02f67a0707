// The book's search: folding for a Russian keyboard layout, word-start
// matching, the text a page shows, ranking, and the index over a folder.
#include "shell/SearchIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace shell::search;

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void foldsKazakhLetters_data();
    void foldsKazakhLetters();
    void matches_data();
    void matches();
    void pageTextLeavesMarkupOut();
    void titleRanksAboveHeadingAboveText();
    void contextMarksTheMatch();
    void buildsFromEveryPageBelowContent();
};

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

void TestSearch::matches_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("matchedWord");
    QTest::newRow("Russian layout finds Kazakh") << "<p>Біз қазақ тілінде оқимыз</p>" << "казак" << true << "қазақ";
    QTest::newRow("Kazakh finds Russian layout") << "<p>казак тілі</p>" << "қазақ" << true << "казак";
    QTest::newRow("case") << "<p>ЦИКЛ for</p>" << "цикл" << true << "ЦИКЛ";
    QTest::newRow("word start finds suffixes") << "<p>Массивтермен жұмыс</p>" << "массив" << true << "Массивтермен";
    QTest::newRow("not inside a word") << "<p>бірмассив</p>" << "массив" << false << "";
    QTest::newRow("all words must occur") << "<p>цикл және массив</p>" << "цикл жол" << false << "";
    QTest::newRow("several words in any order") << "<p>цикл және массив</p>" << "массив цикл" << true << "цикл";
    QTest::newRow("punctuation in the query") << "<p>for цикл.</p>" << "«цикл»!" << true << "цикл";
    QTest::newRow("punctuation around the word") << "<p>(Button1Click)</p>" << "button1" << true << "Button1Click";
    QTest::newRow("no match") << "<p>Кіріспе</p>" << "массив" << false << "";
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
    QCOMPARE(!hits.isEmpty(), found);
    if (found)
        QCOMPARE(hits.first().matchedWord, matchedWord);
}

void TestSearch::pageTextLeavesMarkupOut()
{
    const PageText page = pageText(
        u"<!DOCTYPE html><html lang=\"kk\"><head><meta charset=\"utf-8\"><title>2.4 Циклдер</title>"
        u"<link rel=\"stylesheet\" href=\"../style.css\"><script>var x = 1 < 2;</script></head>"
        u"<body><h1>Циклдік   құрылымдар</h1><!-- a note --><p>Бірінші&nbsp;абзац.</p>"
        u"<pre>for i := 1 to 3 do\n  WriteLn(i);</pre><h2>Қайталау</h2><ul><li>бір</li><li>екі</li></ul></body></html>");
    QCOMPARE(page.title, QStringLiteral("2.4 Циклдер"));
    QCOMPARE(page.headings, (QStringList{QStringLiteral("Циклдік құрылымдар"), QStringLiteral("Қайталау")}));
    QCOMPARE(page.text, QStringLiteral("Циклдік құрылымдар\nБірінші абзац.\nfor i := 1 to 3 do\n  WriteLn(i);\n"
                                       "Қайталау\nбір\nекі"));
}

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
    const QString longBefore = QStringLiteral("сөз ").repeated(40);
    index.add(QStringLiteral("p.htm"), pageText(QStringLiteral("<p>Бірінші жол.</p><p>") + longBefore + QStringLiteral("мұнда массивтер туралы.</p>")));
    const QList<Hit> hits = index.search(u"МАССИВ");
    QCOMPARE(hits.size(), 1);
    const Hit &hit = hits.first();
    QVERIFY(hit.context.startsWith(u'…'));
    QVERIFY(!hit.context.contains(u"Бірінші")); // one line of context only
    QCOMPARE(hit.context.mid(hit.matchStart, hit.matchLength), QStringLiteral("массивтер"));
}

void TestSearch::buildsFromEveryPageBelowContent()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto write = [&](const QString &relative, const QByteArray &bytes) {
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
    paths.sort();
    QCOMPARE(paths, (QStringList{QStringLiteral("content/3/26.htm"), QStringLiteral("content/teacher/extra.html")}));
}

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
