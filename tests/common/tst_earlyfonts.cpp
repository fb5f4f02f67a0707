// The early font reading: Qt's generic default family becomes the installed
// family Qt shows for it, so the look stays; a default the user has chosen
// stays as it is.
#include "common/EarlyFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestEarlyFonts : public QObject
{
    Q_OBJECT

public:
    explicit TestEarlyFonts(common::EarlyFonts *fonts) : m_fonts(fonts) { }

private Q_SLOTS:
    void genericDefaultBecomesTheFamilyShown();
    void chosenDefaultStays();

private:
    common::EarlyFonts *m_fonts;
};

void TestEarlyFonts::genericDefaultBecomesTheFamilyShown()
{
    const QFont generic = QApplication::font();
    if (generic.family() != QLatin1String("Sans Serif"))
        QSKIP("this platform's default font is not Qt's generic family");
    const QFontInfo shown(generic);
    m_fonts->useInstalledDefaultFamily();
    const QFont installed = QApplication::font();
    QVERIFY2(QFontDatabase::families().contains(installed.family()), qPrintable(installed.family()));
    QCOMPARE(QFontInfo(installed).family(), shown.family());
    QCOMPARE(installed.pointSizeF(), generic.pointSizeF());
    QCOMPARE(QFontInfo(installed).pixelSize(), shown.pixelSize());
}

void TestEarlyFonts::chosenDefaultStays()
{
    QFont chosen = QApplication::font();
    chosen.setFamily(QStringLiteral("Liberation Serif"));
    QApplication::setFont(chosen);
    m_fonts->useInstalledDefaultFamily();
    QCOMPARE(QApplication::font().family(), QStringLiteral("Liberation Serif"));
}

int main(int argc, char **argv)
{
    // Before the application, as Book starts it.
    common::EarlyFonts fonts;
    QApplication app(argc, argv);
    TestEarlyFonts test(&fonts);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_earlyfonts.moc"
