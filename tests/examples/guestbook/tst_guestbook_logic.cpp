// The guest book's rules: which names it takes and the line each adds, the
// count text, and the shape's colour and form as they change.
#include "examples/guestbook/GuestBook.h"

#include <QTest>

using guestbook::Figure;

// Exercises the guest book's model and its text helpers without a window. QtTest runs add() once
// for each row of add_data(), with a new GuestBook each time, and an empty expected line stands
// for a refused name. The other two slots need no table: one follows a single book through adding
// and clearing, the other compares the helpers' results directly.
class TestGuestBookLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void add_data();
    void add();
    void countAndClear();
    void colourAndFigure();
};

void TestGuestBookLogic::add_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line"); // empty: nothing added

    QTest::newRow("name") << "Айгерім" << "Сәлем, Айгерім!";
    QTest::newRow("every Kazakh letter") << "ӘҒҚҢӨҰҮҺІ әғқңөұүһі" << "Сәлем, ӘҒҚҢӨҰҮҺІ әғқңөұүһі!";
    QTest::newRow("blanks around dropped") << "  Дәулет  " << "Сәлем, Дәулет!";
    // Putting the finished greeting through arg() again would replace these markers; the line must
    // keep them as typed.
    QTest::newRow("percent signs stay text") << "%1 %2" << "Сәлем, %1 %2!";
    QTest::newRow("markup stays text") << "<i>Ерлан</i>" << "Сәлем, <i>Ерлан</i>!";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks only") << "    " << "";
    // QChar::isSpace() counts U+00A0 as a space, so trimming leaves nothing here either.
    QTest::newRow("tab and no-break space only") << QStringLiteral("\t\u00a0") << "";
}

void TestGuestBookLogic::add()
{
    QFETCH(QString, typed);
    QFETCH(QString, line);
    guestbook::GuestBook book;
    const std::optional<QString> added = book.add(typed);
    if (line.isEmpty()) {
        QVERIFY(!added);
        QCOMPARE(book.count(), 0);
    } else {
        QCOMPARE(added, std::optional<QString>(line));
        QCOMPARE(book.lines(), QStringList{line});
    }
}

void TestGuestBookLogic::countAndClear()
{
    guestbook::GuestBook book;
    QCOMPARE(guestbook::entryCountText(book.count()), QStringLiteral("Жазбалар: 0"));
    book.add(QStringLiteral("Ана"));
    // The blank name is refused while the repeated one counts again, so three calls leave a count
    // of 2.
    book.add(QStringLiteral(" "));
    book.add(QStringLiteral("Ана"));
    QCOMPARE(book.count(), 2);
    QCOMPARE(guestbook::entryCountText(book.count()), QStringLiteral("Жазбалар: 2"));
    book.clear();
    QCOMPARE(book.count(), 0);
    // The text depends on the number passed in, not on the book, which is empty by now.
    QCOMPARE(guestbook::entryCountText(12), QStringLiteral("Жазбалар: 12"));
}

void TestGuestBookLogic::colourAndFigure()
{
    const QColor red(255, 0, 0);
    const QColor lime(0, 255, 0);
    // The two colours alternate, so a second call leads back to the first.
    QCOMPARE(guestbook::nextColour(red), lime);
    QCOMPARE(guestbook::nextColour(lime), red);
    QCOMPARE(guestbook::otherFigure(Figure::Circle), Figure::Square);
    QCOMPARE(guestbook::otherFigure(Figure::Square), Figure::Circle);
    QCOMPARE(guestbook::figureDescription(Figure::Circle, red), QStringLiteral("Қызыл дөңгелек"));
    QCOMPARE(guestbook::figureDescription(Figure::Square, lime), QStringLiteral("Жасыл шаршы"));
}

QTEST_GUILESS_MAIN(TestGuestBookLogic)
#include "tst_guestbook_logic.moc"
