// The runaway game's rules: the counter and its caption, the window title
// from the field, and the runaway button's new place, which must leave the
// whole button inside the escape area and off the pointer for every pointer
// position, in roomy, exact and tiny areas.
#include "examples/runaway/Runaway.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>

// Checks the rules as plain functions, without a window. The random generator is passed in by the
// caller, so fixed seeds make the escape tests give the same places on every run.
class TestRunawayRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void counter_data();
    void counter();
    void title_data();
    void title();
    void escape_data();
    void escape();
    void escapeSpreadsOver();
    void keepInside_data();
    void keepInside();
};

void TestRunawayRules::counter_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("caption");

    constexpr int largest = std::numeric_limits<int>::max();
    QTest::newRow("start") << 0 << 1 << "Басылды: 1";
    QTest::newRow("one more") << 1 << 2 << "Басылды: 2";
    QTest::newRow("tens") << 9 << 10 << "Басылды: 10";
    QTest::newRow("last step") << largest - 1 << largest << "Басылды: 2147483647";
    // The counter stays at the largest int, because adding one to it would be signed overflow,
    // which C++ leaves undefined.
    QTest::newRow("stops at the largest, no wrap") << largest << largest << "Басылды: 2147483647";
}

void TestRunawayRules::counter()
{
    QFETCH(int, count);
    QFETCH(int, next);
    QFETCH(QString, caption);
    QCOMPARE(runaway::nextCount(count), next);
    QCOMPARE(runaway::counterCaption(runaway::nextCount(count)), caption);
}

void TestRunawayRules::title_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");

    // The rows take the start title from the code, so they only show that blank input falls back
    // to it; title() compares the wording itself with a literal.
    const QString start = runaway::startTitle();
    QTest::newRow("name") << "Айгерім" << "Айгерім";
    QTest::newRow("Kazakh letters") << "Әғқңөұүһі ойыны" << "Әғқңөұүһі ойыны";
    QTest::newRow("blanks kept as typed") << " Ұлан " << " Ұлан ";
    QTest::newRow("one letter") << "Ә" << "Ә";
    QTest::newRow("empty") << "" << start;
    QTest::newRow("blanks only") << "   " << start;
    // Both characters count as white space in Qt, so this text is as blank as one of spaces.
    // Blanks beside letters are kept, as the " Ұлан " row shows.
    QTest::newRow("tab and no-break space") << "\t\u00a0" << start;
    QTest::newRow("very long") << QString(500, u'ү') << QString(500, u'ү');
}

void TestRunawayRules::title()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QCOMPARE(runaway::titleFor(typed), title);
    QCOMPARE(runaway::startTitle(), QStringLiteral("Қашқын батырма"));
}

namespace {
// Whether some offset in 0 .. room - 1 leaves the pointer coordinate p
// outside a button of that length.
bool roomBeside(int room, int length, int p)
{
    // Example with length 75 and room 15: p = 40 is covered at every offset from 0 to 14, so the
    // answer is false, while p = 80 is already free at offset 0. With room 0 or less the loop does
    // not run and the answer is false.
    for (int offset = 0; offset < room; ++offset) {
        if (!(offset <= p && p < offset + length))
            return true;
    }
    return false;
}
} // namespace

void TestRunawayRules::escape_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("button");

    const QSize button(75, 25);
    QTest::newRow("the window's area") << QRect(0, 75, 472, 251) << button;
    QTest::newRow("the smallest window's area") << QRect(0, 75, 472, 75) << button;
    QTest::newRow("area away from the corner") << QRect(30, 100, 200, 90) << button;
    QTest::newRow("exactly the button") << QRect(0, 75, 75, 25) << button;
    // Room is 15 across and 1 down, so the button can shift sideways by 0 to 14 but has a single
    // height.
    QTest::newRow("one pixel more each way") << QRect(0, 75, 90, 26) << button;
    // Down the area the offsets are 0 to 24, and all of them cover row 24. A pointer on that row
    // can be escaped only sideways, where the room of 103 leaves a free place for every column.
    QTest::newRow("twice the button") << QRect(5, 5, 178, 50) << button;
    QTest::newRow("wide and low") << QRect(0, 0, 400, 25) << button;
    QTest::newRow("narrow and tall") << QRect(0, 0, 75, 300) << button;
    // The room across is 40 - 75 = -35: the button cannot fit and is expected at the area's left
    // edge.
    QTest::newRow("narrower than the button") << QRect(0, 75, 40, 200) << button;
    QTest::newRow("lower than the button") << QRect(0, 75, 300, 10) << button;
    QTest::newRow("tiny") << QRect(0, 75, 3, 2) << button;
    QTest::newRow("empty") << QRect(0, 75, 0, 0) << button;
    // Room is 1 each way, so the only place is the area's corner. A pointer on that pixel cannot
    // be escaped, and the test accepts that.
    QTest::newRow("one-pixel button") << QRect(0, 0, 2, 2) << QSize(1, 1);
}

void TestRunawayRules::escape()
{
    QFETCH(QRect, area);
    QFETCH(QSize, button);

    const int roomX = area.width() - button.width();
    const int roomY = area.height() - button.height();
    // Pointer positions on a grid over the area and a margin around it,
    // with the area's corners and edges among them.
    QList<QPoint> pointers;
    // At least 1, because in the 3 pixel wide area 3 / 23 is 0 and the loop below would never end.
    // The 472 pixel wide area gets steps of 20.
    const int stepX = std::max(1, area.width() / 23);
    const int stepY = std::max(1, area.height() / 11);
    for (int x = area.left() - 3; x <= area.left() + area.width() + 3; x += stepX)
        for (int y = area.top() - 3; y <= area.top() + area.height() + 3; y += stepY)
            pointers << QPoint(x, y);
    // Added by hand because the grid's steps can jump over them. QRect's right and bottom are the
    // last pixels inside, left + width - 1 and top + height - 1.
    pointers << area.topLeft() << area.topRight() << area.bottomLeft() << area.bottomRight()
             << area.center();

    for (quint32 seed : {1u, 2u, 77u, 2026u}) {
        QRandomGenerator random(seed);
        for (const QPoint &pointer : pointers) {
            const QPoint corner = runaway::escapePosition(area, button, pointer, random);
            const QRect placed(corner, button);
            const QByteArray where = QStringLiteral("pointer (%1, %2), seed %3 -> (%4, %5)")
                                         .arg(pointer.x()).arg(pointer.y()).arg(seed)
                                         .arg(corner.x()).arg(corner.y()).toUtf8();
            // Random(room) of the lesson: 0 .. room - 1 from the edge, the edge without room.
            QVERIFY2(corner.x() >= area.left() && corner.x() <= area.left() + std::max(0, roomX - 1), where);
            // For the area 251 high the room is 226, so y may run from 75 to 300. max() covers
            // room of 0 or less, where the top edge is the only place allowed.
            QVERIFY2(corner.y() >= area.top() && corner.y() <= area.top() + std::max(0, roomY - 1), where);
            if (roomX >= 0 && roomY >= 0)
                QVERIFY2(area.contains(placed), where);
            const QPoint p = pointer - area.topLeft();
            // Being clear along one axis is enough to be off the pointer. Where neither axis
            // offers such an offset, no place avoids the pointer, so nothing is demanded.
            if (roomBeside(roomX, button.width(), p.x()) || roomBeside(roomY, button.height(), p.y()))
                QVERIFY2(!placed.contains(pointer), where);
        }
    }
}

void TestRunawayRules::escapeSpreadsOver()
{
    // The button goes anywhere in the area, not always to the same places.
    const QRect area(0, 75, 472, 251);
    QRandomGenerator random(5);
    QRect reached;
    // The pointer lies outside the area and rules out no place. Each corner counts as one pixel,
    // so the united rectangle spans from the smallest to the largest x and y reached.
    for (int i = 0; i < 400; ++i)
        reached |= QRect(runaway::escapePosition(area, {75, 25}, {-10, -10}, random), QSize(1, 1));
    QVERIFY(reached.left() < area.left() + 20);
    QVERIFY(reached.top() < area.top() + 20);
    // The limit is 0 + 472 - 75 - 20 = 377, while the furthest x allowed is 396. The 20 pixels of
    // slack on each side spare the test from needing the extreme values themselves.
    QVERIFY(reached.right() > area.left() + 472 - 75 - 20);
    QVERIFY(reached.bottom() > area.top() + 251 - 25 - 20);
}

void TestRunawayRules::keepInside_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QPoint>("kept");

    // With the 75 by 25 button the corner may go as far as x = 300 - 75 = 225 and y = 75 + 100 -
    // 25 = 150. The rows past an edge expect these limits, each axis corrected on its own.
    const QRect area(0, 75, 300, 100);
    QTest::newRow("inside stays") << area << QPoint(100, 120) << QPoint(100, 120);
    QTest::newRow("touching the corner stays") << area << QPoint(225, 150) << QPoint(225, 150);
    QTest::newRow("past the right edge") << area << QPoint(290, 120) << QPoint(225, 120);
    QTest::newRow("past the bottom") << area << QPoint(100, 400) << QPoint(100, 150);
    QTest::newRow("past both") << area << QPoint(1000, 1000) << QPoint(225, 150);
    QTest::newRow("above the area") << area << QPoint(100, 10) << QPoint(100, 75);
    QTest::newRow("left of the area") << area << QPoint(-50, 100) << QPoint(0, 100);
    // Here the far limits, x = -25 and y = 60, lie before the area's own corner. The top-left edge
    // wins, so the button overhangs to the right and below.
    QTest::newRow("area smaller than the button") << QRect(0, 75, 50, 10) << QPoint(30, 80) << QPoint(0, 75);
}

void TestRunawayRules::keepInside()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, topLeft);
    QFETCH(QPoint, kept);
    QCOMPARE(runaway::keepInside(area, {75, 25}, topLeft), kept);
}

QTEST_GUILESS_MAIN(TestRunawayRules)
#include "tst_runaway_rules.moc"
