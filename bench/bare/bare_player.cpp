// The baseline of the media player's memory: the barest Qt window that plays
// a video file through Qt Multimedia, so that the figure shows what the
// example adds to the framework rather than what the framework costs.
#include "common/Application.h"

#include <QApplication>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    common::watchFirstFrame();
    QVideoWidget window;
    window.setWindowTitle(QStringLiteral("bare player"));
    window.resize(400, 300);
    QMediaPlayer player;
    QAudioOutput audio;
    player.setAudioOutput(&audio);
    player.setVideoOutput(&window);
    if (argc > 1)
        player.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    window.show();
    player.play();
    return app.exec();
}
