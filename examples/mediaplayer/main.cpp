// mediaplayer: plays sound and video files, starting with the sample video
// that lies beside the program in media/.
#include "examples/mediaplayer/PlayerWindow.h"

#include "common/Application.h"

#include <QDir>

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    mediaplayer::PlayerWindow window(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("media")));
    window.show();
    return app.exec();
}
