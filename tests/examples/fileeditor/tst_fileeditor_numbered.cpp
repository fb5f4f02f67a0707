// The numbered copy: every memo line with its number, Kazakh letters and
// empty lines kept, nothing for an empty memo.
#include "common/TextFiles.h"
#include "examples/fileeditor/NumberedLines.h"

#include <QTest>

// Feeds each row's memo text through common::memoLines and then fileeditor::numberedLines, and
// compares the joined result with the expected copy exactly, so blanks and line breaks count. No
// window or file takes part.
class TestNumberedLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbered_data();
    void numbered();
};

void TestNumberedLines::numbered_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("copy");

    QTest::newRow("empty memo") << "" << "";
    QTest::newRow("one line") << "Сәлем" << "1. Сәлем\n";
    QTest::newRow("final line break") << "бір\nекі\n" << "1. бір\n2. екі\n";
    QTest::newRow("empty line kept") << "ә\n\nі" << "1. ә\n2. \n3. і\n";
    QTest::newRow("every Kazakh letter") << "ә ғ қ ң ө ұ ү һ і\nӘ Ғ Қ Ң Ө Ұ Ү Һ І"
                                         << "1. ә ғ қ ң ө ұ ү һ і\n2. Ә Ғ Қ Ң Ө Ұ Ү Һ І\n";
    QTest::newRow("ten and more") << "a\nb\nc\nd\ne\nf\ng\nh\ni\nj"
                                  << "1. a\n2. b\n3. c\n4. d\n5. e\n6. f\n7. g\n8. h\n9. i\n10. j\n";
}

void TestNumberedLines::numbered()
{
    QFETCH(QString, text);
    QFETCH(QString, copy);
    QCOMPARE(fileeditor::numberedLines(common::memoLines(text)), copy);
}

QTEST_GUILESS_MAIN(TestNumberedLines)
#include "tst_fileeditor_numbered.moc"
