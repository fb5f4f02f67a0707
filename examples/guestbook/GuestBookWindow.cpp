#include "examples/guestbook/GuestBookWindow.h"

#include "common/Button.h"
#include "common/Edit.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/ShapeControl.h"
#include "common/Window.h"

#include <QApplication>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace guestbook {

namespace {
// The picture in the corner, an open book, drawn at the size it is shown
// (Stretch and Proportional) instead of read from a file at start-up.
QPixmap bookPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / 80.0, size.height() / 80.0);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.setBrush(QColor(166, 202, 240));
    painter.drawRoundedRect(QRectF(4, 18, 72, 50), 4, 4); // the cover
    painter.setBrush(Qt::white);
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath page;
        page.moveTo(40, 24);
        page.cubicTo(40 + side * 12, 16, 40 + side * 26, 16, 40 + side * 34, 20);
        page.lineTo(40 + side * 34, 62);
        page.cubicTo(40 + side * 26, 58, 40 + side * 12, 58, 40, 66);
        page.closeSubpath();
        painter.drawPath(page);
        painter.setPen(QPen(QColor(128, 128, 128), 1.5));
        for (qreal line = 30; line <= 52; line += 7)
            painter.drawLine(QPointF(40 + side * 8, line), QPointF(40 + side * 28, line - 2));
        painter.setPen(QPen(QColor(0, 0, 128), 2));
    }
    painter.drawLine(QPointF(40, 24), QPointF(40, 66)); // the spine
    return picture;
}
} // namespace

GuestBookWindow::GuestBookWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Қонақтар кітабы"));
    common::setupWindow(this, common::Border::Sizeable, {440, 252});
    common::centreOnFirstShow(this);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    // The frame around the shape and the picture lies behind them (Send to
    // Back), so that clicks on the shape reach the shape.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(320, 8, 108, 236);
    Bevel1->lower();

    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Атыңыз:"), {12, 16});
    // Every greeting fits on one line of the memo.
    Edit1 = common::makeEdit(this, QStringLiteral("Edit1"), Label1, {64, 12, 161, 21}, 20);

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("Қосу"), {232, 10, 75, 25});
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, common::handler(this, &GuestBookWindow::Button1Click));
    common::pressButtonsOnEnter(this, Button1);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(12, 44, 295, 160);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setAccessibleName(QStringLiteral("Қонақтар"));

    Label2 = common::makeLabel(this, QStringLiteral("Label2"), entryCountText(0), {12, 220});
    Button2 = common::makeButton(this, QStringLiteral("Button2"), QStringLiteral("Тазалау"), {232, 214, 75, 25});
    connect(Button2, &QPushButton::clicked, this, common::handler(this, &GuestBookWindow::Button2Click));

    Shape1 = new common::ShapeControl(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(334, 22, 80, 80);
    Shape1->setFigure(Figure::Circle);
    Shape1->setBrushColour(QColor(255, 0, 0));
    Shape1->setPenWidth(2);
    // Reached with Tab and pressed with Space or by a screen reader too.
    Shape1->setPressable(true);
    describeShape();
    // OnMouseDown: the button going down, not a whole click.
    connect(Shape1, &common::ShapeControl::pressed, this, common::handler(this, &GuestBookWindow::Shape1MouseDown));
    // Tab follows the layout: the shape stands beside "Қосу".
    setTabOrder(Button1, Shape1);
    setTabOrder(Shape1, Button2);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(334, 150, 80, 80);
    Image1->setPixmap(bookPicture(Image1->size()));
    Image1->setAccessibleName(QStringLiteral("Сурет: ашық кітап"));

    Edit1->setFocus();
}

GuestBookWindow::~GuestBookWindow() = default;

void GuestBookWindow::Button1Click()
{
    const std::optional<QString> line = m_book.add(Edit1->text());
    if (!line) {
        common::showMessage(emptyNameMessage(), this);
        activateWindow(); // the message box has no owner to hand the focus back to
        Edit1->setFocus();
        return;
    }
    Memo1->appendPlainText(*line);
    common::setLabelText(Label2, entryCountText(m_book.count()));
    Shape1->setBrushColour(nextColour(Shape1->brushColour()));
    describeShape();
    Edit1->clear();
    Edit1->setFocus();
}

void GuestBookWindow::Button2Click()
{
    Memo1->clear();
    m_book.clear();
    common::setLabelText(Label2, entryCountText(0));
    Edit1->setFocus();
}

void GuestBookWindow::Shape1MouseDown()
{
    Shape1->setFigure(otherFigure(Shape1->figure()));
    describeShape();
}

void GuestBookWindow::describeShape()
{
    Shape1->setAccessibleName(figureDescription(Shape1->figure(), Shape1->brushColour()));
}

} // namespace guestbook
