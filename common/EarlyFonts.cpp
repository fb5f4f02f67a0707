#include "common/EarlyFonts.h"

#include <QApplication>
#include <QFont>
#include <QString>

#ifdef ONDASKOR_READ_FONTS_EARLY
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>
#endif

namespace common {

namespace {
#ifdef ONDASKOR_READ_FONTS_EARLY
// The family fontconfig shows for a generic name, the one Qt's own fallback
// list would put first.
std::string matchedFamily(const char *generic)
{
    std::string family;
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(generic));
    if (!pattern)
        return family;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8 *name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            family = reinterpret_cast<const char *>(name);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

std::string xmlEscaped(const std::string &text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The font files that are an older version of a face installed again in a
// newer one. Qt keeps one file per family and style, whichever fontconfig
// lists first, where fontconfig itself would pick the newest: Debian installs
// Liberation 1 beside Liberation 2 (a browser needs it), and the Kazakh
// letters Liberation 1 lacks were then drawn in another typeface.
std::set<std::string> olderVersions(FcConfig *config)
{
    std::set<std::string> older;
    FcPattern *any = FcPatternCreate();
    FcObjectSet *wanted = FcObjectSetBuild(FC_FAMILY, FC_FOUNDRY, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_FONTVERSION,
                                           FC_FILE, static_cast<char *>(nullptr));
    FcFontSet *fonts = FcFontList(config, any, wanted);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(any);
    if (!fonts)
        return older;
    struct Face
    {
        std::string file;
        int version;
    };
    std::map<std::string, std::vector<Face>> faces; // by family, foundry and style
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern *font = fonts->fonts[i];
        FcChar8 *file = nullptr;
        int version = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file)
            continue;
        FcPatternGetInteger(font, FC_FONTVERSION, 0, &version);
        FcChar8 *key = FcPatternFormat(
            font, reinterpret_cast<const FcChar8 *>("%{family[0]}|%{foundry}|%{weight}|%{slant}|%{width}"));
        if (!key)
            continue;
        faces[reinterpret_cast<const char *>(key)].push_back({reinterpret_cast<const char *>(file), version});
        FcStrFree(key);
    }
    FcFontSetDestroy(fonts);
    // A file is hidden only when every face it holds has a newer version
    // elsewhere.
    std::set<std::string> kept;
    for (const auto &[key, versions] : faces) {
        int newest = 0;
        for (const Face &face : versions)
            newest = std::max(newest, face.version);
        for (const Face &face : versions)
            (face.version < newest ? older : kept).insert(face.file);
    }
    for (const std::string &file : kept)
        older.erase(file);
    // A path fontconfig would read as a pattern is left alone.
    std::erase_if(older, [](const std::string &file) { return file.find_first_of("*?[") != std::string::npos; });
    return older;
}

// Reads the configuration and fonts, hides older versions of a font installed
// twice, and makes the result fontconfig's current configuration.
void readConfiguration()
{
    FcConfig *config = FcInitLoadConfigAndFonts();
    if (!config)
        return;
    const std::set<std::string> older = olderVersions(config);
    if (!older.empty()) {
        std::string rules = "<fontconfig><selectfont><rejectfont>";
        for (const std::string &file : older)
            rules += "<glob>" + xmlEscaped(file) + "</glob>";
        rules += "</rejectfont></selectfont></fontconfig>";
        // Built again from the font caches, without those files; else as
        // fontconfig would read it by itself.
        if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rules.c_str()), FcFalse)
            || !FcConfigBuildFonts(config)) {
            FcConfigDestroy(config);
            FcInit();
            return;
        }
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}
#endif
} // namespace

EarlyFonts::EarlyFonts()
{
#ifdef ONDASKOR_READ_FONTS_EARLY
    // Fontconfig is safe to use from several threads.
    m_reading = std::jthread([this] {
        readConfiguration();
        m_sansSerif = matchedFamily("sans-serif");
    });
#endif
}

EarlyFonts::~EarlyFonts() = default;

void EarlyFonts::useInstalledDefaultFamily()
{
    if (m_reading.joinable())
        m_reading.join();
    QFont font = QApplication::font();
    if (m_sansSerif.empty() || font.family().compare(QLatin1String("Sans Serif"), Qt::CaseInsensitive) != 0)
        return;
    font.setFamily(QString::fromStdString(m_sansSerif));
    QApplication::setFont(font);
}

} // namespace common
