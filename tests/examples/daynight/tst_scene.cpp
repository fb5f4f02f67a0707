// The scene without a window: the Pascal random generator the stars come
// from, where the stars and the sun's rays fall, and which colours change
// between day and night.
#include "examples/daynight/Scene.h"

#include <QSet>
#include <QTest>

using daynight::TimeOfDay;

// Lets the QTest columns, which hold their values as QVariant, carry a TimeOfDay.
Q_DECLARE_METATYPE(TimeOfDay)

class TestScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomSequence_data();
    void randomSequence();
    void randomStaysInRange();
    void starsAreFixedAndInTheSky();
    void sunRays_data();
    void sunRays();
    void colours_data();
    void colours();
};

void TestScene::randomSequence_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("range");
    QTest::addColumn<QList<int>>("numbers");

    // RandSeed := seed, then Random(range) three times.
    QTest::newRow("seed 0") << 0 << 100 << QList<int>{0, 3, 86};
    // The first number, 87, is also the x of the first star in starsAreFixedAndInTheSky().
    QTest::newRow("seed 7") << 7 << 400 << QList<int>{87, 335, 100};
    QTest::newRow("negative seed") << -1 << 1000 << QList<int>{968, 201, 519};
    // A range of 0 leaves nothing to choose from and must give 0 on each draw.
    QTest::newRow("empty range") << 7 << 0 << QList<int>{0, 0, 0};
}

void TestScene::randomSequence()
{
    QFETCH(int, seed);
    QFETCH(int, range);
    QFETCH(QList<int>, numbers);

    // One generator serves the whole row, so the second and third numbers also check how its state
    // moves on; seeding anew for each draw would repeat the first number.
    daynight::PascalRandom random(seed);
    QList<int> drawn;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        drawn.append(random.next(range));
    QCOMPARE(drawn, numbers);
}

void TestScene::randomStaysInRange()
{
    daynight::PascalRandom random(123456789);
    QSet<int> seen;
    // That is about 2000 draws for each of the ten values, and the seed is fixed, so the outcome
    // is the same on every run.
    for (int i = 0; i < 20000; ++i) {
        const int n = random.next(10);
        QVERIFY(n >= 0 && n < 10);
        seen.insert(n);
    }
    // Each draw was checked to be 0 to 9, so ten distinct values mean that none was missed.
    QCOMPARE(seen.size(), 10);
}

void TestScene::starsAreFixedAndInTheSky()
{
    const QList<QPoint> stars = daynight::stars();
    QCOMPARE(stars.size(), daynight::starCount);
    // A second call must give the same stars in the same order; generator state carried over from
    // the first call would show here.
    QCOMPARE(daynight::stars(), stars);
    QCOMPARE(stars.first(), QPoint(87, 159));
    QCOMPARE(stars.last(), QPoint(258, 23));
    const QRect field(QPoint(0, 0), daynight::starField);
    for (const QPoint &star : stars) {
        QVERIFY2(field.contains(star), qPrintable(QStringLiteral("%1, %2").arg(star.x()).arg(star.y())));
        QVERIFY(daynight::sky.pixels().contains(star));
    }
    // Spread over the sky rather than in a clump.
    QRect spread(stars.first(), QSize(1, 1));
    for (const QPoint &star : stars)
        spread |= QRect(star, QSize(1, 1));
    // The first and last star alone span columns 87 to 258, which is 172, and rows 23 to 159,
    // which is 137, so other stars must lie farther out to pass.
    QVERIFY(spread.width() > 350 && spread.height() > 160);
}

void TestScene::sunRays_data()
{
    QTest::addColumn<int>("ray");
    QTest::addColumn<QPoint>("end");

    // From (330, 60), 50 pixels every 45°; y grows downwards.
    QTest::newRow("0°") << 0 << QPoint(380, 60);
    // 50 · cos 45° is 35.36, taken as 35: 330 + 35 = 365 and 60 + 35 = 95, down and to the right.
    QTest::newRow("45°") << 1 << QPoint(365, 95);
    QTest::newRow("90°") << 2 << QPoint(330, 110);
    QTest::newRow("135°") << 3 << QPoint(295, 95);
    QTest::newRow("180°") << 4 << QPoint(280, 60);
    QTest::newRow("225°") << 5 << QPoint(295, 25);
    QTest::newRow("270°") << 6 << QPoint(330, 10);
    QTest::newRow("315°") << 7 << QPoint(365, 25);
}

void TestScene::sunRays()
{
    QFETCH(int, ray);
    QFETCH(QPoint, end);

    const QList<QLine> rays = daynight::sunRays();
    // A wrong count ends the test here, so at(ray) below stays in range.
    QCOMPARE(rays.size(), 8);
    QCOMPARE(rays.at(ray).p1(), daynight::sunCentre);
    QCOMPARE(rays.at(ray).p2(), end);
}

void TestScene::colours_data()
{
    QTest::addColumn<TimeOfDay>("time");
    QTest::addColumn<QColor>("sky");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("caption");
    QTest::addColumn<QString>("button");

    // The button names the time it leads to, not the current one: by day it reads "Түн", night.
    QTest::newRow("day") << TimeOfDay::Day << QColor(166, 202, 240) << QColor(0, 255, 255) << QColor(0, 0, 128)
                         << QStringLiteral("Түн");
    QTest::newRow("night") << TimeOfDay::Night << QColor(0, 0, 128) << QColor(255, 255, 0)
                           << QColor(255, 255, 255) << QStringLiteral("Күн");
}

void TestScene::colours()
{
    QFETCH(TimeOfDay, time);
    QFETCH(QColor, sky);
    QFETCH(QColor, window);
    QFETCH(QColor, caption);
    QFETCH(QString, button);

    QCOMPARE(daynight::skyColour(time), sky);
    QCOMPARE(daynight::windowColour(time), window);
    QCOMPARE(daynight::captionColour(time), caption);
    QCOMPARE(daynight::switchCaption(time), button);
    // Two switches lead back to the start. The check after this one rules out an other() that
    // returns its own argument, since the two descriptions would then be equal.
    QCOMPARE(daynight::other(daynight::other(time)), time);
    QVERIFY(daynight::description(time) != daynight::description(daynight::other(time)));
}

// Runs without a GUI application, so nothing tested here may need a widget or a pixmap.
QTEST_GUILESS_MAIN(TestScene)
#include "tst_scene.moc"
