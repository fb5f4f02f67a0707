// The application object every program starts with: the classic or themed
// look, font substitutes for the fonts the windows are designed in, fontconfig
// read on the other core while it connects to the display (EarlyFonts), and
// the default error report for exceptions that escape an event handler.
#pragma once

#include <QApplication>

namespace common {

class Application : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Application)

public:
    // Classic: the plain look of the example programs; Themed: the shell's.
    enum class Look { Classic, Themed };

    // The language of the program's windows: Qt's own texts follow it.
    enum class Language { Kazakh, Russian };

    Application(int &argc, char **argv, Look look = Look::Classic, Language language = Language::Kazakh);
    ~Application() override;

    // An exception escaping a handler is reported; the event loop goes on.
    bool notify(QObject *receiver, QEvent *event) override;
};

// With ONDASKOR_BENCH_FIRST_FRAME set, prints "ondaskor-first-frame <ns>
// <cpu ns>" to stderr once the first window has been painted: the monotonic
// clock, so that bench/run times the start-up from outside, and the processor
// time the program has used so far. The application object calls it; a
// program without one (the benchmark's bare window) may too.
void watchFirstFrame();

// Prints "<mark> <ns>" to stderr, the monotonic clock bench/run reads its
// figures from, followed by the processor time used when one is given.
void printBenchmarkMark(const char *mark, long long cpuNanoseconds = -1);

// Shows Qt's own texts (the text fields' menus, the file, colour and font
// dialogs, the standard buttons) in the language: Kazakh from the textbook's
// own translation, Russian from Qt's. Replaces the one installed before;
// false when the translation could not be loaded (Qt's English stays).
bool installQtTranslation(Application::Language language);

// Maps the families the windows name (Times New Roman, Arial, Courier, Tahoma,
// MS Sans Serif) to metric twins where the system lacks them. Idempotent.
void installFontSubstitutes();

} // namespace common
