/*
 * Builds a fixed-size window cut to an ellipse, showing the program's title, institution and
 * authors over a plain background. The constructor does nearly all the work: it places the texts
 * at fixed coordinates on an inner widget, sets the Tab order, connects the two clickable controls
 * and finally sizes and shapes the window. The inner widget is offset by a nominal window frame,
 * so the coordinates count from inside that frame. The window does not open the help itself but
 * emits a signal for its owner to act on.
 */
#include "shell/AboutWindow.h"

#include "common/ClickableLabel.h"
#include "common/Label.h"
#include "common/Shape.h"
#include "common/SpeedButton.h"
#include "common/Window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

namespace shell {

namespace {
using common::pixelFont;
const QString TimesNewRoman = QStringLiteral("Times New Roman");
const QMargins Frame = common::nominalFrame(common::Border::Sizeable);
constexpr QRgb Background = common::rgbFromColourValue(10930928);

// Makes a frameless, transparent text box without scroll bars, so text that does not fit its
// rectangle gets no visible hint. The parent owns it.
QPlainTextEdit *memo(QWidget *parent, const char *name, QRect place, const QFont &font, const QStringList &lines)
{
    auto *created = new QPlainTextEdit(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(place);
    created->setFont(font);
    // Has to come before the interaction flags are set, because setReadOnly() puts in flags of its
    // own and would undo them.
    created->setReadOnly(true);
    // Read-only, yet the caret shows where the focus is, as in an edit box.
    created->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    created->setFrameShape(QFrame::NoFrame);
    created->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    created->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    created->setStyleSheet(QStringLiteral("background: transparent; color: black"));
    created->setPlainText(lines.join(u'\n'));
    // Just the first two lines go into the accessible name, and simplified() trims the padding, so
    // a blank third line kept for the layout is not read out.
    created->setAccessibleName(lines.mid(0, 2).join(u' ').simplified());
    return created;
}
} // namespace

// Centres a width of 810 by starting 405 left of the middle; the top stays at 150 and the height
// follows the screen. A 1024 x 768 screen gives x = 107 and a height of 684; on 800 x 600 x is -5,
// so the window's edges lie just off the screen.
QRect aboutGeometry(QSize screen)
{
    return QRect(screen.width() / 2 - 405, 150, 810, screen.height() / 2 + 300);
}

AboutWindow::AboutWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString(65, u' ') + QStringLiteral("Программа  туралы"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));

    // Parent of all the controls below. Moving it by the frame's left and top margins shifts them
    // together, so their own coordinates need no correction.
    m_client = new QWidget(this);
    m_client->move(Frame.left(), Frame.top());

    using common::makeLabel;
    TntLabel4 = makeLabel(m_client, QStringLiteral("TntLabel4"), QStringLiteral("  Бағдарлама туралы  "), {265, 47},
                          {.font = pixelFont(TimesNewRoman, 19, common::Bold | common::Italic), .colour = Qt::black});
    TntLabel10 = makeLabel(m_client, QStringLiteral("TntLabel10"), QStringLiteral("  Ондаскор "), {140, 81},
                           {.font = pixelFont(TimesNewRoman, 19, common::Bold), .colour = Qt::blue});
    // The width is set by hand here, so it does not follow the text as an adjusted size would.
    TntLabel10->setFixedWidth(482);
    TntLabel11 = makeLabel(m_client, QStringLiteral("TntLabel11"), QStringLiteral("    Элетронды оку құралы   "),
                           {275, 109}, {.font = pixelFont(TimesNewRoman, 16, common::Bold)});
    TntMemo4 = memo(m_client, "TntMemo4", QRect(223, 138, 293, 39),
                    pixelFont(TimesNewRoman, 16, common::Bold | common::Italic),
                    {QStringLiteral("Педагогикалық университеті,"), QStringLiteral("информатика факультеті"),
                     QString()});
    TntLabel2 = makeLabel(m_client, QStringLiteral("TntLabel2"), QStringLiteral("  Авторлар ұжымы  "), {231, 192},
                          {.font = pixelFont(QStringLiteral("Arial"), 19, common::Bold), .colour = QColor(0, 0, 128)});
    TntMemo2 = memo(m_client, "TntMemo2", QRect(236, 219, 259, 43), pixelFont(TimesNewRoman, 16, common::Bold),
                    {QStringLiteral("Информатика кафедрасының"), QStringLiteral("оқытушылары"), QString(5, u' ')});

    TntLabel7 = new common::ClickableLabel(m_client);
    TntLabel7->setObjectName(QStringLiteral("TntLabel7"));
    TntLabel7->setText(QStringLiteral("  К ө м е к  "));
    TntLabel7->setFont(pixelFont(TimesNewRoman, 19, common::Bold));
    TntLabel7->setStyleSheet(QStringLiteral("color: maroon"));
    TntLabel7->move(278, 283);
    // Needs the text and font set above, since it fits the label to them.
    TntLabel7->adjustSize();

    TntSpeedButton1 = new common::SpeedButton(m_client);
    TntSpeedButton1->setObjectName(QStringLiteral("TntSpeedButton1"));
    TntSpeedButton1->setText(QStringLiteral(" Жабу "));
    TntSpeedButton1->setGeometry(357, 313, 73, 24);
    TntSpeedButton1->setFont(pixelFont(QStringLiteral("Courier"), 20, common::Bold));

    // Tab follows the layout, top down; Esc closes as " Жабу " does.
    setTabOrder(TntMemo4, TntMemo2);
    setTabOrder(TntMemo2, TntLabel7);
    setTabOrder(TntLabel7, TntSpeedButton1);
    common::closeOnEscape(this);

    connect(TntLabel7, &common::ClickableLabel::clicked, this, &AboutWindow::TntLabel7Click);
    connect(TntSpeedButton1, &common::SpeedButton::clicked, this, &AboutWindow::TntSpeedButton1Click);

    // Placed on the screen of the moment the window is made, and cut to an ellipse.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // primaryScreen() may be null when no screen is attached; 800 x 600 then stands in.
    const QRect place = aboutGeometry(screen ? screen->size() : QSize(800, 600));
    setGeometry(place);
    // The outline below is made from fixed numbers, so the window must not be resized by the user.
    setFixedSize(place.size());
    // Takes the frame margins off both dimensions, which matches the offset given to this widget
    // at the start.
    m_client->resize(place.size().shrunkBy(Frame));
    common::shapeWindow(this, common::ellipseRegion(20, 29, 790, 450));
}

AboutWindow::~AboutWindow() = default;

// Passes the click on as a signal, and this window stays open.
void AboutWindow::TntLabel7Click()
{
    Q_EMIT helpRequested();
}

void AboutWindow::TntSpeedButton1Click()
{
    close();
}

// Runs on every showing, so the focus returns to TntMemo2 each time, although TntMemo4 comes first
// in the Tab order.
void AboutWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    TntMemo2->setFocus();
}

// Fills the whole widget, the frame margins around the inner widget included. The text boxes have
// transparent backgrounds, so this colour shows through them. The temporary painter ends with the
// statement, before the handler returns.
void AboutWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(Background));
}

} // namespace shell
