/*
 * Builds a shaped, frameless-looking window whose contents sit on a white child widget, and runs
 * it with two timers. One timer raises the opacity step by step and stops itself; the other keeps
 * switching the title between blue and red. The constructor makes the widgets, connects them,
 * calls FormCreate for size and shape, and starts the timers last. Clicks on the links and the
 * open button become signals for the owner, while the close button and the window's close event
 * end the program from here.
 */
#include "shell/StartScreen.h"

#include "common/ClickableLabel.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Process.h"
#include "common/Shape.h"
#include "common/SpeedButton.h"
#include "common/Window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <future>

namespace shell {

namespace {
using common::pixelFont;
// A namespace-scope constant, normally set before main runs, so nominalFrame has to work without a
// QApplication object.
const QMargins Frame = common::nominalFrame(common::Border::Sizeable);
constexpr QSize OuterSize(610, 480);

common::ClickableLabel *link(QWidget *parent, const char *name, const QString &caption, QPoint place)
{
    auto *created = new common::ClickableLabel(parent);
    created->setObjectName(QString::fromLatin1(name));
    // The font first: text laid out in the default font would be laid out
    // again, and that font loaded for nothing.
    created->setFont(pixelFont(QStringLiteral("Tahoma"), 19, common::Bold | common::Italic));
    created->setText(caption);
    // Opaque: a white box over the picture.
    created->setStyleSheet(QStringLiteral("color: maroon; background: white"));
    created->move(place);
    // The size comes from the font and the text, so this has to follow both; the place is the
    // label's top left corner in its parent.
    created->adjustSize();
    return created;
}

common::SpeedButton *speedButton(QWidget *parent, const char *name, const QString &caption, QRect place,
                                 const QString &colour)
{
    auto *button = new common::SpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setGeometry(place);
    button->setFont(pixelFont(QStringLiteral("Arial"), 16, common::Bold));
    button->setStyleSheet(QStringLiteral("color: %1").arg(colour));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

// The order matters towards the end: setTitleColour needs both title labels, FormCreate needs
// m_client, and the timers' handlers use all of these. Child positions are relative to m_client,
// so they do not include the frame.
StartScreen::StartScreen(QWidget *parent) : QWidget(parent)
{
    // The picture is decoded on the other core while the texts below load
    // their fonts: the two are most of the window's making.
    std::future<QImage> picture = std::async(std::launch::async,
                                             [] { return QImage(QStringLiteral(":/shell/startscreen.jpg")); });
    setObjectName(QStringLiteral("Form4"));
    // The task bar shows the application's title for this window.
    setWindowTitle(QStringLiteral("Ондаскор"));
    // Matches the initial AlphaBlendValue of 0, so the window is still transparent if it is shown
    // before the first fade step.
    setWindowOpacity(0.0);

    m_client = new QWidget(this);
    m_client->setAutoFillBackground(true);
    QPalette white = m_client->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_client->setPalette(white);

    Image3 = new QLabel(m_client);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(-2, 0, 595, 369);
    Image3->setScaledContents(true);
    Image3->setAccessibleName(QStringLiteral("Ашық кітап пен Pascal бағдарламасы"));

    using common::makeLabel;
    const QFont titleFont = pixelFont(QStringLiteral("Arial"), 32, common::Bold | common::Italic);
    TntLabel4 = makeLabel(m_client, QStringLiteral("TntLabel4"), QStringLiteral("  Ондас  "), {76, 46},
                          {.font = titleFont});
    TntLabel3 = makeLabel(m_client, QStringLiteral("TntLabel3"), QStringLiteral("  кор  "), {105, 99},
                          {.font = titleFont});
    const QFont captionFont = pixelFont(QStringLiteral("Times New Roman"), 16, common::Bold);
    TntLabel5 = makeLabel(m_client, QStringLiteral("TntLabel5"), QStringLiteral("Электронды оқу құралы "), {193, 158},
                          {.font = captionFont});

    Label2 = link(m_client, "Label2", QStringLiteral("Авторы "), {169, 261});
    Label2->setCursor(Qt::PointingHandCursor);
    TntLabel1 = link(m_client, "TntLabel1", QStringLiteral(" Көмек  "), {168, 296});

    TntSpeedButton2 = speedButton(m_client, "TntSpeedButton2", QStringLiteral("Ашу"), QRect(515, 277, 58, 22),
                                  QStringLiteral("blue"));
    TntSpeedButton1 = speedButton(m_client, "TntSpeedButton1", QStringLiteral("Жабу"), QRect(513, 304, 63, 22),
                                  QStringLiteral("maroon"));

    TntLabel6 = makeLabel(m_client, QStringLiteral("TntLabel6"), QStringLiteral("Алматы, 2017"), {280, 336},
                          {.font = captionFont});

    // get() waits for the decoding to finish if it has not yet. The worker makes only a QImage,
    // which may be used outside the GUI thread; the QPixmap is made here because pixmaps belong to
    // the GUI thread.
    Image3->setPixmap(QPixmap::fromImage(picture.get()));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    // The blink's 25 ticks make a cycle of about 0.4 s at 15 ms a tick.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(15);
    Timer2->setTimerType(Qt::PreciseTimer);

    // Down the left column, then the right; the keyboard starts on "Ашу".
    setTabOrder(Label2, TntLabel1);
    setTabOrder(TntLabel1, TntSpeedButton2);
    setTabOrder(TntSpeedButton2, TntSpeedButton1);
    TntSpeedButton2->setFocus();

    connect(Timer1, &QTimer::timeout, this, &StartScreen::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &StartScreen::Timer2Timer);
    connect(TntSpeedButton2, &common::SpeedButton::clicked, this, &StartScreen::TntSpeedButton2Click);
    connect(TntSpeedButton1, &common::SpeedButton::clicked, this, common::handler(this, &StartScreen::TntSpeedButton1Click));
    connect(Label2, &common::ClickableLabel::clicked, this, &StartScreen::Label1Click);
    connect(TntLabel1, &common::ClickableLabel::clicked, this, &StartScreen::TntLabel1Click);

    // m_titleColour starts as an invalid colour, so this first call counts as a change and does
    // colour the labels.
    setTitleColour(Qt::blue);
    common::centreOnFirstShow(this);
    common::guarded([this] { FormCreate(); });
    Timer1->start();
    Timer2->start();
}

StartScreen::~StartScreen() = default;

// Fits m_client inside the frame margins of the fixed outer size and cuts the window to its
// rounded shape. It runs once, from the constructor, before the blink timer starts counting.
void StartScreen::FormCreate()
{
    setFixedSize(OuterSize);
    m_client->setGeometry(QRect(QPoint(Frame.left(), Frame.top()), OuterSize.shrunkBy(Frame)));
    common::shapeWindow(this, common::roundRectRegion(0, 30, 600, 400, 150, 150));
    BlinkCounter = 0;
}

// Adds 10 per tick of 100 ms: the 24th tick reaches 240, the value is set to 250 and the timer
// stops, about 2.4 s after the start. The final opacity is 250 / 255, about 0.98. The stop at 240
// also keeps the 8-bit value from wrapping past 255 back to transparent.
void StartScreen::Timer1Timer()
{
    AlphaBlendValue = quint8(AlphaBlendValue + 10);
    if (AlphaBlendValue >= 240) {
        AlphaBlendValue = 250;
        Timer1->stop();
    }
    setWindowOpacity(AlphaBlendValue / 255.0);
}

// The counter runs from 1 to 25 before it returns to 0. Ticks 1 to 14 give blue and ticks 15 to 25
// give red, about 210 ms and 165 ms. The reset comes after the colour is chosen, so tick 25 is
// still red and the next one turns blue.
void StartScreen::Timer2Timer()
{
    ++BlinkCounter;
    setTitleColour(BlinkCounter >= 15 ? Qt::red : Qt::blue);
    if (BlinkCounter >= 25)
        BlinkCounter = 0;
}

void StartScreen::setTitleColour(const QColor &colour)
{
    // Restyle only on a change: the timer ticks every 15 ms.
    if (colour == m_titleColour)
        return;
    m_titleColour = colour;
    for (QLabel *line : {TntLabel4, TntLabel3}) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, colour);
        line->setPalette(palette);
    }
}

void StartScreen::TntSpeedButton2Click()
{
    Q_EMIT textbookRequested();
}

void StartScreen::TntSpeedButton1Click()
{
    common::endProcessNow();
}

void StartScreen::Label1Click()
{
    Q_EMIT aboutRequested();
}

void StartScreen::TntLabel1Click()
{
    Q_EMIT helpRequested();
}

void StartScreen::paintEvent(QPaintEvent *)
{
    // The left frame stays visible along the straight part of the shape.
    QPainter(this).fillRect(rect(), palette().color(QPalette::Button));
    // Paint events repeat, so the flag limits the signal to the first one. The temporary painter
    // above is already destroyed here, so a directly connected slot does not run with a painter
    // open on this window.
    if (!m_painted) {
        m_painted = true;
        Q_EMIT firstFramePainted();
    }
}

void StartScreen::closeEvent(QCloseEvent *event)
{
    // Closing the start screen ends the program, whatever else is open.
    event->accept();
    QCoreApplication::quit();
}

} // namespace shell
