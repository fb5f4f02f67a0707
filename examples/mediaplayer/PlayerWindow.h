// The media player's window: a black panel the video is shown in, the
// player's button bar under it, "Ашу…" that picks a file and plays it at
// once, a signal sound, the file's name and the time played.
#pragma once

#include "examples/mediaplayer/PlayerRules.h"

#include <QMediaPlayer>
#include <QWidget>

class QAudioOutput;
class QFileDialog;
class QLabel;
class QPushButton;
class QSoundEffect;
class QTimer;
class QToolButton;
class QVideoWidget;

namespace mediaplayer {

class PlayerWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlayerWindow)

public:
    // The sample media lie in mediaFolder; its video starts as soon as the
    // window is shown when it is there.
    explicit PlayerWindow(const QString &mediaFolder, QWidget *parent = nullptr);
    ~PlayerWindow() override;

    // The bundled file played at start, beside the signal sound.
    static QString startFileName() { return QStringLiteral("sabak.webm"); }
    static QString signalFileName() { return QStringLiteral("belgi.wav"); }

    Mode mode() const;

    void FormCreate();
    // Asks for a file and plays it.
    void Button1Click();
    // Shows the position and the length, green while playing.
    void Timer1Timer();
    // The short signal sound, heard over what is playing.
    void Button2Click();
    // The bar's buttons.
    void btPlayClick();
    void btPauseClick();
    void btStopClick();
    void btPrevClick();

    // Opens the file and starts playing it; a file that cannot be played is
    // reported by the player's error.
    void openAndPlay(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FormClose();
    // The sound and video framework takes longer to load than the whole
    // window: it is set up once the window is on the screen, or earlier
    // when a file is opened before that.
    void createPlayer();
    // Enables the bar's buttons that can act in the player's current mode.
    void updateBar();
    void playerError(QMediaPlayer::Error error, const QString &reason);

    QLabel *Panel1 = nullptr;
    QVideoWidget *m_video = nullptr;
    QWidget *MediaPlayer1 = nullptr;
    QToolButton *btPlay = nullptr;
    QToolButton *btPause = nullptr;
    QToolButton *btStop = nullptr;
    QToolButton *btPrev = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QFileDialog *OpenDialog1 = nullptr;
    QTimer *Timer1 = nullptr;

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QSoundEffect *m_signal = nullptr;
    QString m_mediaFolder;
    // The bundled file played once the window is on the screen; empty when
    // it is not there.
    QString m_startFile;
    QString m_path;
    // The player may report one failure more than once; the student hears of it once.
    bool m_errorReported = false;
    bool m_painted = false;
};

} // namespace mediaplayer
