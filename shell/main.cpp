// Book: the textbook shell's program entry.
#include "Book.h"
#include "HtmlView.h"
#include "Unit4.h"
#include "common/Application.h"
#include "common/Messages.h"

#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

int main(int argc, char **argv)
{
#ifdef Q_OS_UNIX
    // The engine refuses to start its sandbox as root; ordinary users keep it.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    common::Application app(argc, argv, common::Application::Look::Themed);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ondaskor.Ondaskor"));
    common::setProgramTitle(QStringLiteral("Ондаскор"));

    shell::Book book(QCoreApplication::applicationDirPath());
    shell::TForm4 *startScreen = book.windows().Form4;
    // The HTML engine starts once the start screen is on the screen, so that
    // it never delays the first frame.
    QObject::connect(startScreen, &shell::TForm4::firstFramePainted, startScreen,
                     [startScreen] { QTimer::singleShot(300, startScreen, &shell::HtmlView::prepareAll); });
    startScreen->show();
    return app.exec();
}
