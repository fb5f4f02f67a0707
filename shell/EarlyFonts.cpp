/*
 * Looks up the installed sans-serif family on a thread of its own while the program goes on
 * starting. useInstalledDefaultFamily() then waits for the thread and puts the family into the
 * application's font.
 */
#include "shell/EarlyFonts.h"

#include <QApplication>
#include <QFont>
#include <QString>

#ifdef ONDASKOR_READ_FONTS_EARLY
#include <fontconfig/fontconfig.h>
#endif

namespace shell {

namespace {
#ifdef ONDASKOR_READ_FONTS_EARLY
// The family fontconfig shows for a generic name, as Qt's own fallback list
// would put it first.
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
        // The name points into the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            family = reinterpret_cast<const char *>(name);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}
#endif
} // namespace

EarlyFonts::EarlyFonts()
{
#ifdef ONDASKOR_READ_FONTS_EARLY
    // Fontconfig is safe to use from several threads.
    m_reading = std::jthread([this] {
        FcInit();
        m_sansSerif = matchedFamily("sans-serif");
    });
#endif
}

EarlyFonts::~EarlyFonts() = default;

void EarlyFonts::useInstalledDefaultFamily()
{
    // The thread writes m_sansSerif without a lock, so it may be read only after the join.
    if (m_reading.joinable())
        m_reading.join();
    QFont font = QApplication::font();
    // A font with another family than the generic "Sans Serif" was chosen on purpose or by the
    // desktop and stays.
    if (m_sansSerif.empty() || font.family().compare(QLatin1String("Sans Serif"), Qt::CaseInsensitive) != 0)
        return;
    font.setFamily(QString::fromStdString(m_sansSerif));
    QApplication::setFont(font);
}

} // namespace shell
