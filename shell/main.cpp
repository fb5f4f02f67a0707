// Book: the textbook shell's program entry.
#include "common/Application.h"
#include "common/Messages.h"
#include "shell/Book.h"
#include "shell/HtmlView.h"
#include "shell/StartScreen.h"

#include <QTimer>

int main(int argc, char **argv)
{
    shell::prepareProcess();
    common::Application app(argc, argv, common::Application::Look::Themed);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ondaskor.Ondaskor"));
    common::setProgramTitle(QStringLiteral("Ондаскор"));

    shell::Book book(QCoreApplication::applicationDirPath());
    shell::StartScreen *startScreen = book.startScreen();
    // The HTML engine starts once the start screen is on the screen, so that
    // it never delays the first frame.
    QObject::connect(startScreen, &shell::StartScreen::firstFramePainted, startScreen,
                     [startScreen] { QTimer::singleShot(300, startScreen, &shell::HtmlView::prepareAll); });
    startScreen->show();
    return app.exec();
}
