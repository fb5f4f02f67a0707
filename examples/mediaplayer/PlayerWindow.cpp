// The player window, built as its practice page places the controls; the
// component's player becomes QMediaPlayer with an audio output and a video
// widget inside the panel.
#include "examples/mediaplayer/PlayerWindow.h"

#include "common/Button.h"
#include "common/FileFolders.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QApplication>
#include <QAudioOutput>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QSoundEffect>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVideoWidget>

namespace mediaplayer {

namespace {
constexpr int barButtonWidth = 29;
constexpr int barHeight = 30;

enum class Glyph { Play, Pause, Stop, Prev };

// The bar's glyphs are drawn here rather than looked up in the desktop's icon
// theme: the same on every machine, and the lookup alone took longer than
// building the rest of the window. Disabled, they are greyed as icons are.
QIcon glyphIcon(Glyph glyph)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    switch (glyph) {
    case Glyph::Play:
        painter.drawPolygon(QPolygonF{{4, 2}, {13, 8}, {4, 14}});
        break;
    case Glyph::Pause:
        painter.drawRect(QRectF(3.5, 3, 3, 10));
        painter.drawRect(QRectF(9.5, 3, 3, 10));
        break;
    case Glyph::Stop:
        painter.drawRect(QRectF(3.5, 3.5, 9, 9));
        break;
    case Glyph::Prev:
        painter.drawRect(QRectF(3, 3, 2.5, 10));
        painter.drawPolygon(QPolygonF{{13, 3}, {6, 8}, {13, 13}});
        break;
    }
    painter.end();
    return QIcon(pixmap);
}

QToolButton *barButton(QWidget *bar, const char *name, Glyph glyph, const QString &text, int index)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setIcon(glyphIcon(glyph));
    // The glyph says it to the eye; the name says it to a screen reader.
    button->setAccessibleName(text);
    common::setHint(button, text);
    button->setGeometry(index * barButtonWidth, 0, barButtonWidth, barHeight);
    button->setEnabled(false);
    return button;
}
} // namespace

PlayerWindow::PlayerWindow(const QString &mediaFolder, QWidget *parent)
    : QWidget(parent), m_mediaFolder(mediaFolder)
{
    setObjectName(QStringLiteral("Form1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    common::setupWindow(this, common::Border::Sizeable, QSize(412, 370));
    setWindowTitle(QStringLiteral("Медиа ойнатқыш"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    common::centreOnFirstShow(this);

    Panel1 = new QLabel(QStringLiteral("Бейне осында көрсетіледі"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(10, 10, 392, 240);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    QPalette panelColours = Panel1->palette();
    panelColours.setColor(QPalette::Window, Qt::black);
    panelColours.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(panelColours);

    MediaPlayer1 = new QWidget(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    MediaPlayer1->setAccessibleName(QStringLiteral("Ойнатқыш батырмалары"));
    btPlay = barButton(MediaPlayer1, "btPlay", Glyph::Play, QStringLiteral("Ойнату"), 0);
    btPause = barButton(MediaPlayer1, "btPause", Glyph::Pause, QStringLiteral("Кідірту"), 1);
    btStop = barButton(MediaPlayer1, "btStop", Glyph::Stop, QStringLiteral("Тоқтату"), 2);
    btPrev = barButton(MediaPlayer1, "btPrev", Glyph::Prev, QStringLiteral("Басына"), 3);
    MediaPlayer1->setGeometry(10, 258, 4 * barButtonWidth, barHeight);
    connect(btPlay, &QToolButton::clicked, this, &PlayerWindow::btPlayClick);
    connect(btPause, &QToolButton::clicked, this, &PlayerWindow::btPauseClick);
    connect(btStop, &QToolButton::clicked, this, &PlayerWindow::btStopClick);
    connect(btPrev, &QToolButton::clicked, this, &PlayerWindow::btPrevClick);

    Label2 = common::makeLabel(this, QStringLiteral("Label2"), QString(), QPoint(140, 266));

    Button1 = new QPushButton(QStringLiteral("Ашу…"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(10, 300, 75, 25);
    connect(Button1, &QPushButton::clicked, this, common::handler(this, &PlayerWindow::Button1Click));

    Button2 = new QPushButton(QStringLiteral("Дыбыс белгісі"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(95, 300, 100, 25);
    connect(Button2, &QPushButton::clicked, this, &PlayerWindow::Button2Click);

    // A long file name is cut at the window's edge instead of moving anything.
    common::LabelLook nameLook;
    nameLook.autoSize = false;
    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QString(), QPoint(10, 338), nameLook);
    Label1->resize(392, 17);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &PlayerWindow::Timer1Timer);

    common::guarded([this] { FormCreate(); });
}

PlayerWindow::~PlayerWindow()
{
    // The player may still be reporting while the window's children go.
    if (m_player)
        m_player->disconnect(this);
}

void PlayerWindow::createPlayer()
{
    if (m_player)
        return;
    m_video = new QVideoWidget(Panel1);
    m_video->setObjectName(QStringLiteral("Display"));
    m_video->setGeometry(Panel1->contentsRect());
    m_video->hide();

    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_player->setAudioOutput(m_audio);
    m_player->setVideoOutput(m_video);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &PlayerWindow::updateBar);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &PlayerWindow::updateBar);
    connect(m_player, &QMediaPlayer::positionChanged, this, &PlayerWindow::updateBar);
    connect(m_player, &QMediaPlayer::hasVideoChanged, m_video, &QWidget::setVisible);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // Once the file is read, the panel shows its caption again for a sound.
        if (status != QMediaPlayer::LoadingMedia && status != QMediaPlayer::StalledMedia)
            m_video->setVisible(m_player->hasVideo());
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, &PlayerWindow::playerError);

    m_signal = new QSoundEffect(this);
    const QString signal = QDir(m_mediaFolder).filePath(signalFileName());
    if (QFileInfo(signal).isFile())
        m_signal->setSource(QUrl::fromLocalFile(signal));
}

void PlayerWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    // Something plays the moment the example is on the screen: once this
    // first frame is out, so that loading the framework never delays it.
    QTimer::singleShot(0, this, [this] {
        common::guarded([this] {
            createPlayer();
            if (m_path.isEmpty() && !m_startFile.isEmpty())
                openAndPlay(m_startFile);
        });
    });
}

void PlayerWindow::FormCreate()
{
    const QString start = QDir(m_mediaFolder).filePath(startFileName());
    if (QFileInfo(start).isFile())
        m_startFile = start;
    common::setLabelText(Label1, m_startFile.isEmpty() ? QStringLiteral("Файл таңдалмаған") : displayName(m_startFile));
    common::setLabelText(Label2, QString());
}

Mode PlayerWindow::mode() const
{
    if (!m_player || m_player->source().isEmpty() || m_player->error() != QMediaPlayer::NoError)
        return Mode::NotOpen;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::InvalidMedia:
        return Mode::NotOpen;
    default:
        break;
    }
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState:
        return Mode::Playing;
    case QMediaPlayer::PausedState:
        return Mode::Paused;
    case QMediaPlayer::StoppedState:
        break;
    }
    return Mode::Stopped;
}

void PlayerWindow::Button1Click()
{
    if (!OpenDialog1) {
        // Made on first use: the dialog costs the window's first frame more
        // than the rest of it.
        OpenDialog1 = new QFileDialog(this, QStringLiteral("Ашу"));
        OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
        // The same dialog on every desktop, one the tests can reach.
        OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
        OpenDialog1->setFileMode(QFileDialog::ExistingFile);
        OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
        OpenDialog1->setNameFilter(openFilter());
    }
    // The student's documents or the folder last used, never the textbook's own.
    const common::DialogFolder folder(QStringLiteral("mediaplayer"));
    OpenDialog1->setDirectory(folder.start());
    if (OpenDialog1->exec() != QDialog::Accepted)
        return;
    const QStringList chosen = OpenDialog1->selectedFiles();
    if (chosen.isEmpty())
        return;
    folder.remember(chosen.first());
    openAndPlay(chosen.first());
}

void PlayerWindow::openAndPlay(const QString &path)
{
    createPlayer();
    Timer1->stop();
    m_player->stop();
    // The video output must be on screen while the file is read: a hidden
    // one holds the player up until it is shown.
    m_video->show();
    m_errorReported = false;
    m_path = path;
    m_player->setSource(QUrl::fromLocalFile(path));
    common::setLabelText(Label1, displayName(path));
    m_video->setAccessibleName(QStringLiteral("Бейне: ") + displayName(path));
    m_player->play();
    Timer1->start();
    Timer1Timer();
    updateBar();
}

void PlayerWindow::Timer1Timer()
{
    if (!m_player || (mode() == Mode::NotOpen && m_player->mediaStatus() != QMediaPlayer::LoadingMedia)) {
        common::setLabelText(Label2, QString());
        return;
    }
    common::setLabelText(Label2, timeText(m_player->position(), m_player->duration()));
    QPalette colours = Label2->palette();
    colours.setColor(QPalette::WindowText, timeColour(mode()));
    Label2->setPalette(colours);
}

void PlayerWindow::Button2Click()
{
    if (m_signal && m_signal->status() == QSoundEffect::Ready)
        m_signal->play();
    else
        QApplication::beep();
}

// The bar's buttons act on an open file only: before the player is made
// (it comes after the first frame) there is none, and they do nothing.
void PlayerWindow::btPlayClick()
{
    if (!m_player)
        return;
    // Played to its end, the file starts again from the beginning.
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
    m_player->play();
}

void PlayerWindow::btPauseClick()
{
    if (m_player)
        m_player->pause();
}

void PlayerWindow::btStopClick()
{
    if (m_player)
        m_player->stop();
}

void PlayerWindow::btPrevClick()
{
    if (m_player)
        m_player->setPosition(0);
}

void PlayerWindow::updateBar()
{
    const BarButtons buttons = enabledButtons(mode(), m_player ? m_player->position() : 0);
    btPlay->setEnabled(buttons.play);
    btPause->setEnabled(buttons.pause);
    btStop->setEnabled(buttons.stop);
    btPrev->setEnabled(buttons.prev);
}

void PlayerWindow::playerError(QMediaPlayer::Error error, const QString &reason)
{
    if (error == QMediaPlayer::NoError || m_errorReported)
        return;
    m_errorReported = true;
    Timer1->stop();
    m_video->hide();
    common::setLabelText(Label2, QString());
    updateBar();
    // Shown once the player has finished reporting, not from inside it.
    QTimer::singleShot(0, this, [this, text = playErrorText(m_path, reason)] { common::showMessage(text); });
}

void PlayerWindow::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void PlayerWindow::FormClose()
{
    // Frees the sound card for other programs.
    Timer1->stop();
    if (m_player)
        m_player->stop();
}

} // namespace mediaplayer
