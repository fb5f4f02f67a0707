// Book: the textbook shell's program entry.
#include "common/Application.h"
#include "common/Messages.h"
#include "shell/Book.h"
#include "shell/StartScreen.h"

#include <QAbstractButton>
#include <QTimer>

namespace {
// With ONDASKOR_BENCH_OPEN_TEXTBOOK=<ms> set, "Ашу" is pressed that long after
// the program's start and "ondaskor-open-pressed <ns>" (the monotonic clock)
// printed to stderr: bench/run times the way to the first page with it.
void pressOpenForBenchmark(shell::StartScreen *startScreen)
{
    bool given = false;
    const int delay = qEnvironmentVariableIntValue("ONDASKOR_BENCH_OPEN_TEXTBOOK", &given);
    if (!given)
        return;
    QTimer::singleShot(delay, startScreen, [startScreen] {
        common::printBenchmarkMark("ondaskor-open-pressed");
        if (auto *open = startScreen->findChild<QAbstractButton *>(QStringLiteral("TntSpeedButton2")))
            open->click();
    });
}
} // namespace

int main(int argc, char **argv)
{
    shell::prepareProcess();
    // The environment is final before the application reads fonts with it.
    common::Application app(argc, argv, common::Application::Look::Themed);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ondaskor.Ondaskor"));
    common::setProgramTitle(QStringLiteral("Ондаскор"));

    shell::Book book(QCoreApplication::applicationDirPath());
    shell::StartScreen *startScreen = book.startScreen();
    // The page windows and their HTML engine load once the start screen is
    // on the screen, while it fades in, so that they never delay the first
    // frame; "Ашу" pressed earlier loads them itself. Not at once: loaded
    // while the window system and a screen reader are still meeting the new
    // window, the engine leaves the start screen unannounced.
    QObject::connect(startScreen, &shell::StartScreen::firstFramePainted, startScreen, [&book, startScreen] {
        QTimer::singleShot(300, startScreen, [&book] { book.preparePageWindows(); });
    });
    pressOpenForBenchmark(startScreen);
    startScreen->show();
    return app.exec();
}
