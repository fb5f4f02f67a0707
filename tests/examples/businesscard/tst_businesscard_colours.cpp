// The circle's colours: yellow and lime take turns, any other colour starts
// the turns again with yellow; a screen reader hears the colour.
#include "examples/businesscard/Card.h"

#include <QTest>

using businesscard::lime;
using businesscard::yellow;

class TestCardColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextColour_data();
    void nextColour();
};

void TestCardColours::nextColour_data()
{
    QTest::addColumn<QColor>("current");
    QTest::addColumn<QColor>("next");
    QTest::addColumn<QString>("description");

    QTest::newRow("yellow turns lime") << QColor(yellow) << QColor(lime) << "Жасыл шеңбер";
    QTest::newRow("lime turns yellow") << QColor(lime) << QColor(yellow) << "Сары шеңбер";
    QTest::newRow("white turns yellow") << QColor(Qt::white) << QColor(yellow) << "Сары шеңбер";
    QTest::newRow("dark green is not lime") << QColor(0, 128, 0) << QColor(yellow) << "Сары шеңбер";
    QTest::newRow("yellow given by name") << QColor(QStringLiteral("yellow")) << QColor(lime) << "Жасыл шеңбер";
}

void TestCardColours::nextColour()
{
    QFETCH(QColor, current);
    QFETCH(QColor, next);
    QFETCH(QString, description);
    const QColor result = businesscard::nextCircleColour(current);
    QCOMPARE(result, next);
    QCOMPARE(businesscard::circleDescription(result), description);
    // Two presses bring yellow and lime back.
    QCOMPARE(businesscard::nextCircleColour(businesscard::nextCircleColour(result)), result);
}

QTEST_GUILESS_MAIN(TestCardColours)
#include "tst_businesscard_colours.moc"
