// Fontconfig's start-up work, done on the other core while the application
// connects to the display: reading its configuration and caches, hiding
// older versions of fonts installed twice, and naming the family behind Qt's
// generic default. A window's first text would otherwise wait for all three.
// The application object starts it (common/Application).
#pragma once

#include <string>
#include <thread>

namespace common {

class EarlyFonts
{
public:
    // Starts the reading. The process's environment must be final: fontconfig
    // reads it on the other thread.
    EarlyFonts();
    ~EarlyFonts();
    EarlyFonts(const EarlyFonts &) = delete;
    EarlyFonts &operator=(const EarlyFonts &) = delete;

    // Once the application exists: waits for the reading; where the default
    // font is Qt's generic "Sans Serif", it becomes the installed family
    // fontconfig gives for it, the one Qt would show. Qt finds an installed
    // family at once, while the generic name costs a fallback sort of every
    // installed font.
    void useInstalledDefaultFamily();

private:
    std::string m_sansSerif;
    std::jthread m_reading;
};

} // namespace common
