// The greeting's text for the names students type: blanks around the name,
// blank fields, capitals with every Kazakh letter.
#include "examples/greeting/Greeting.h"

#include <QTest>

// Calls greeting::greetingText directly with a typed name and the capitals choice, and compares
// the whole returned text. Blanks are expected to go from both ends before anything else is
// decided, so a field of nothing but blanks gives the same request for a name as an empty one.
class TestGreetingText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void greetingText_data();
    void greetingText();
};

void TestGreetingText::greetingText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<QString>("shown");

    // Taken from the code under test, so these rows check when the request appears and not how it
    // is worded.
    const QString ask = greeting::askForName();
    QTest::newRow("name") << "Айгерім" << false << "Сәлем, Айгерім!";
    QTest::newRow("name in capitals") << "Айгерім" << true << "Сәлем, АЙГЕРІМ!";
    QTest::newRow("every Kazakh letter in capitals") << "әғқңөұүһі" << true << "Сәлем, ӘҒҚҢӨҰҮҺІ!";
    QTest::newRow("Kazakh letters kept as typed") << "Өтебаева Гауһар" << false << "Сәлем, Өтебаева Гауһар!";
    QTest::newRow("capitals leave capitals") << "ҰЛАН" << true << "Сәлем, ҰЛАН!";
    QTest::newRow("Latin name in capitals") << "Dana" << true << "Сәлем, DANA!";
    QTest::newRow("blanks around removed") << "  Нұрлан  " << false << "Сәлем, Нұрлан!";
    // Only the outer blanks go; the two between the words both stay.
    QTest::newRow("blank inside kept") << " Әли  Ахмет " << false << "Сәлем, Әли  Ахмет!";
    QTest::newRow("tab and no-break space around") << "\tЕрбол\u00a0" << false << "Сәлем, Ербол!";
    QTest::newRow("digits and signs unchanged in capitals") << "r2-d2" << true << "Сәлем, R2-D2!";
    QTest::newRow("markup stays text") << "<b>Ая</b>" << false << "Сәлем, <b>Ая</b>!";
    QTest::newRow("empty") << "" << false << ask;
    QTest::newRow("empty, capitals") << "" << true << ask;
    QTest::newRow("blanks only") << "    " << true << ask;
    QTest::newRow("tabs and no-break spaces only") << "\t\u00a0 " << false << ask;
    // 300 letters must come back as 300 capitals: any shortening is left to the window.
    const QString longName(300, u'ә');
    QTest::newRow("very long name kept whole") << longName << true << "Сәлем, " + QString(300, u'Ә') + "!";
}

void TestGreetingText::greetingText()
{
    QFETCH(QString, typed);
    QFETCH(bool, capitals);
    QFETCH(QString, shown);
    QCOMPARE(greeting::greetingText(typed, capitals), shown);
}

QTEST_GUILESS_MAIN(TestGreetingText)
#include "tst_greeting_text.moc"
