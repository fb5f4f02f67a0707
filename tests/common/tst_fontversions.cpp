// A font installed twice, in an older and a newer version (Debian's Liberation 1
// beside Liberation 2): the windows show the newer one, which has every Kazakh
// letter, whichever of the two fontconfig would list first.
#include "common/EarlyFonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>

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
    // Fontconfig lists the face once, from the newer file. (Which of the two
    // it listed first, and Qt kept, changed with the fixture's folder name.)
    FcPattern *face = FcNameParse(reinterpret_cast<const FcChar8 *>("Liberation Serif:bold"));
    FcObjectSet *wanted = FcObjectSetBuild(FC_FILE, static_cast<char *>(nullptr));
    FcFontSet *listed = FcFontList(nullptr, face, wanted);
    QStringList files;
    for (int i = 0; listed && i < listed->nfont; ++i) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(listed->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files << QString::fromUtf8(reinterpret_cast<const char *>(file));
    }
    FcFontSetDestroy(listed);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(face);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().endsWith(QLatin1String("/newer/LiberationSerif-Bold.ttf")), qPrintable(files.first()));
    // And the windows draw every Kazakh letter in it.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(16);
    font.setBold(true);
    const QRawFont shown = QRawFont::fromFont(font);
    QCOMPARE(shown.familyName(), QStringLiteral("Liberation Serif"));
    for (const QChar letter : QStringLiteral("ӘәҒғҚқҢңӨөҰұҮүҺһІі"))
        QVERIFY2(shown.supportsCharacter(letter), qPrintable(QString(letter)));
}

// The fixture is a font configuration of its own with the two files, made
// before the application.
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
