// The timetable's rules without a window: the Russian order of the subjects
// under any locale, which day the day field names, and the dragged data.
#include "examples/timetable/Timetable.h"

#include <QLocale>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace timetable;

namespace {
// The sort rows all expect this one list. МХК in capitals stands between two lower-case words,
// which a plain comparison of character codes would not give: capital М (U+041C) comes before
// lower-case а (U+0430), so МХК would move to the front.
const QStringList russianOrder = {
    QStringLiteral("алгебра"),     QStringLiteral("биология"),       QStringLiteral("география"),
    QStringLiteral("геометрия"),   QStringLiteral("иностр.язык"),    QStringLiteral("информатика"),
    QStringLiteral("история"),     QStringLiteral("литература"),     QStringLiteral("МХК"),
    QStringLiteral("обществознание"), QStringLiteral("русский язык"), QStringLiteral("физика"),
    QStringLiteral("физкультура"), QStringLiteral("химия"),          QStringLiteral("элективный курс"),
};
} // namespace

class TestRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void subjectsSortInRussianOrder_data();
    void subjectsSortInRussianOrder();
    void orderIgnoresCase();
    void dayIndex_data();
    void dayIndex();
    void draggedSubjectRoundTrip();
    void foreignDataIsNoSubject();
};

void TestRules::subjectsSortInRussianOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("subjects");
    // Each locale gets the list as defined and the same list reversed. A sort that handed its
    // input back unchanged could pass one of the two rows but not both.
    QStringList reversed = definedSubjects();
    std::reverse(reversed.begin(), reversed.end());
    for (const char *locale : {"C", "en_US", "kk_KZ", "de_DE"}) {
        QTest::addRow("as defined, %s", locale) << QString::fromLatin1(locale) << definedSubjects();
        QTest::addRow("reversed, %s", locale) << QString::fromLatin1(locale) << reversed;
    }
}

void TestRules::subjectsSortInRussianOrder()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, subjects);
    // The default locale is shared by the whole process. It is set before the sort runs, so that a
    // comparison leaning on it could show in the order.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(sortedSubjects(subjects), russianOrder);
    QLocale::setDefault(QLocale::c());
}

void TestRules::orderIgnoresCase()
{
    QVERIFY(subjectLessThan(QStringLiteral("литература"), QStringLiteral("МХК")));
    QVERIFY(subjectLessThan(QStringLiteral("мхк"), QStringLiteral("обществознание")));
    QVERIFY(subjectLessThan(QStringLiteral("Алгебра"), QStringLiteral("биология")));
    // False both ways round means that the two spellings count as equal, so neither case takes
    // precedence.
    QVERIFY(!subjectLessThan(QStringLiteral("МХК"), QStringLiteral("мхк")));
    QVERIFY(!subjectLessThan(QStringLiteral("мхк"), QStringLiteral("МХК")));
}

void TestRules::dayIndex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("day");
    const QStringList days = {QStringLiteral("понедельник"), QStringLiteral("вторник"), QStringLiteral("среда"),
                              QStringLiteral("четверг"),     QStringLiteral("пятница"), QStringLiteral("суббота")};
    // This check comes before the rows, so the indexes below rest on names already compared:
    // понедельник stands at 0, среда at 2.
    QCOMPARE(dayNames(), days);
    for (int day = 0; day < DayCount; ++day)
        QTest::addRow("%s", days.at(day).toUtf8().constData()) << days.at(day) << day;
    // Text that is not a whole day name gives -1, and one blank at the end is enough to miss.
    QTest::newRow("empty field") << QString() << -1;
    QTest::newRow("part of a name") << QStringLiteral("сре") << -1;
    QTest::newRow("Sunday") << QStringLiteral("воскресенье") << -1;
    QTest::newRow("trailing blank") << QStringLiteral("среда ") << -1;
}

void TestRules::dayIndex()
{
    QFETCH(QString, text);
    QFETCH(int, day);
    // The namespace is spelled out because the test slot of the same name hides the function
    // inside this class.
    QCOMPARE(timetable::dayIndex(text), day);
}

void TestRules::draggedSubjectRoundTrip()
{
    const std::unique_ptr<QMimeData> data(subjectMimeData(QStringLiteral("иностр.язык")));
    QVERIFY(data->hasFormat(QString::fromLatin1(SubjectMimeType)));
    QVERIFY(!data->hasText()); // dropped into a text field elsewhere it adds nothing
    QCOMPARE(subjectFromMimeData(data.get()), std::optional<QString>(QStringLiteral("иностр.язык")));
}

void TestRules::foreignDataIsNoSubject()
{
    QMimeData text;
    text.setText(QStringLiteral("химия"));
    QCOMPARE(subjectFromMimeData(&text), std::nullopt);
    QMimeData empty;
    // The right format with no bytes counts as no subject, just like a missing format or a null
    // pointer.
    empty.setData(QString::fromLatin1(SubjectMimeType), QByteArray());
    QCOMPARE(subjectFromMimeData(&empty), std::nullopt);
    QCOMPARE(subjectFromMimeData(nullptr), std::nullopt);
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
