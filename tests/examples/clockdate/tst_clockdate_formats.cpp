// The long time and short date formats: no time-zone name in the time, four
// year digits in the date, quoted literal text untouched; pinned for the
// locales the textbook meets and checked over every locale Qt knows.
#include "examples/clockdate/DateTimeFormats.h"

#include <QRegularExpression>
#include <QTest>

using namespace clockdate;

// Checks the format strings and the texts made from them, in two ways. formats() compares a few
// locales with exact expected strings, while everyLocale() has no expected strings and tests rules
// that must hold in each locale Qt lists. The rules look for field letters, so unquoted() first
// removes literal text that might contain the same letters.
class TestFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formats_data();
    void formats();
    void everyLocale();
};

void TestFormats::formats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("date");

    QTest::newRow("Kazakh") << "kk_KZ" << "HH:mm:ss" << "23:37:08" << "dd.MM.yyyy" << "19.04.2010";
    QTest::newRow("Russian") << "ru_RU" << "HH:mm:ss" << "23:37:08" << "dd.MM.yyyy" << "19.04.2010";
    // The hour 23 tells a 12-hour clock from a 24-hour one, and the one-digit month 4 tells M from
    // MM.
    QTest::newRow("American") << "en_US" << "h:mm:ss AP" << "11:37:08 PM" << "M/d/yyyy" << "4/19/2010";
    QTest::newRow("zone first") << "zh_CN" << "HH:mm:ss" << "23:37:08" << "yyyy/M/d" << "2010/4/19";
    // The texts use the locale's own digits, while the format strings stay in Latin letters.
    QTest::newRow("zone in brackets") << "fa_IR" << "H:mm:ss" << QStringLiteral("۲۳:۳۷:۰۸") << "yyyy/M/d"
                                      << QStringLiteral("۲۰۱۰/۴/۱۹");
    QTest::newRow("quoted text kept") << "bg_BG" << "H:mm:ss 'ч'." << "23:37:08 ч." << "d.MM.yyyy 'г'."
                                      << "19.04.2010 г.";
    QTest::newRow("year first, two digits") << "ko_KR" << QStringLiteral("AP h시 m분 s초") << QStringLiteral("오후 11시 37분 8초")
                                            << "yyyy. M. d." << "2010. 4. 19.";
}

void TestFormats::formats()
{
    QFETCH(QString, locale);
    QFETCH(QString, timeFormat);
    QFETCH(QString, time);
    QFETCH(QString, dateFormat);
    QFETCH(QString, date);
    const QLocale l(locale);
    QCOMPARE(longTimeFormat(l), timeFormat);
    QCOMPARE(timeText(QTime(23, 37, 8), l), time);
    QCOMPARE(shortDateFormat(l), dateFormat);
    QCOMPARE(dateText(QDate(2010, 4, 19), l), date);
}

namespace {
// The format without its quoted literal text, where fields are found.
QString unquoted(QString format)
{
    // Matches from one quote to its closing quote, taking a doubled quote inside as text. "H:mm:ss
    // 'ч'." becomes "H:mm:ss .".
    static const QRegularExpression quoted(QStringLiteral("'([^']|'')*'"));
    return format.remove(quoted);
}
} // namespace

void TestFormats::everyLocale()
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // With an empty list the loop would check nothing and still pass.
    QVERIFY(locales.size() > 100);
    // Matches a run of y of any length but four. The neighbours must not be y, or three letters of
    // "yyyy" would match.
    static const QRegularExpression shortYear(QStringLiteral("(^|[^y])(y{1,3}|y{5,})($|[^y])"));
    for (const QLocale &locale : locales) {
        const QString name = locale.name();
        const QString time = longTimeFormat(locale);
        // An unquoted t stands for the time zone in Qt's formats.
        QVERIFY2(!unquoted(time).contains(u't'), qPrintable(name + u' ' + time));
        // Taking a zone out of brackets must take the brackets too.
        QVERIFY2(!time.contains(QStringLiteral("()")), qPrintable(name + u' ' + time));
        // A zone removed from either end must leave no blank behind.
        QVERIFY2(time == time.trimmed() && !time.isEmpty(), qPrintable(name + u' ' + time));
        QVERIFY2(unquoted(time).contains(u's'), qPrintable(name + u' ' + time));

        const QString date = shortDateFormat(locale);
        QVERIFY2(unquoted(date).contains(QStringLiteral("yyyy")), qPrintable(name + u' ' + date));
        QVERIFY2(!unquoted(date).contains(shortYear), qPrintable(name + u' ' + date));
        QLocale plain = locale;
        // Without this some locales would write the number as 2,010, which no date contains. The
        // locale's own digits are kept.
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        QVERIFY2(dateText(QDate(2010, 4, 19), locale).contains(plain.toString(2010)), qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestFormats)
#include "tst_clockdate_formats.moc"
