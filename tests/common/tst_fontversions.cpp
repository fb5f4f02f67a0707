// A font installed twice, in an older and a newer version (Debian's Liberation 1
// beside Liberation 2): the windows show the newer one, which has every Kazakh
// letter, whichever of the two fontconfig lists first.
#include "common/EarlyFonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString Older = QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf");
const QString Newer = QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf");
} // namespace

class TestFontVersions : public QObject
{
    Q_OBJECT

public:
    explicit TestFontVersions(bool fixture) : m_fixture(fixture) { }

private Q_SLOTS:
    void newerVersionIsShown();

private:
    bool m_fixture;
};

void TestFontVersions::newerVersionIsShown()
{
    if (!m_fixture)
        QSKIP("needs both Liberation versions (fonts-liberation and fonts-liberation2)");
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(16);
    font.setBold(true);
    const QRawFont shown = QRawFont::fromFont(font);
    QCOMPARE(shown.familyName(), QStringLiteral("Liberation Serif"));
    for (const QChar letter : QStringLiteral("ӘәҒғҚқҢңӨөҰұҮүҺһІі"))
        QVERIFY2(shown.supportsCharacter(letter), qPrintable(QString(letter)));
}

// The fixture is a font configuration of its own, made before the
// application: the older version's folder first, so that it is listed first,
// the one Qt would keep.
int main(int argc, char **argv)
{
    QTemporaryDir folder;
    const bool fixture = folder.isValid() && QFile::exists(Older) && QFile::exists(Newer)
                         && QDir(folder.path()).mkpath(QStringLiteral("newer"))
                         && QDir(folder.path()).mkpath(QStringLiteral("older"))
                         && QFile::copy(Newer, folder.filePath(QStringLiteral("newer/LiberationSerif-Bold.ttf")))
                         && QFile::copy(Older, folder.filePath(QStringLiteral("older/LiberationSerif-Bold.ttf")));
    if (fixture) {
        QFile configuration(folder.filePath(QStringLiteral("fonts.conf")));
        if (!configuration.open(QIODevice::WriteOnly))
            return 2;
        configuration.write(QStringLiteral("<fontconfig><dir>%1/older</dir><dir>%1/newer</dir>"
                                           "<cachedir>%1/cache</cachedir></fontconfig>")
                                .arg(folder.path())
                                .toUtf8());
        configuration.close();
        qputenv("FONTCONFIG_FILE", configuration.fileName().toLocal8Bit());
    }
    common::EarlyFonts fonts;
    QApplication app(argc, argv);
    fonts.useInstalledDefaultFamily();
    TestFontVersions test(fixture);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontversions.moc"
