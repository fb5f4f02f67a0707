// Builds the longest-word window. The button comes first in the tab order, so
// the student clicks into the line before typing.
#include "Unit1.h"

#include "LongestWord.h"

#include "common/Messages.h"
#include "common/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace longword {

// Sets up each widget by hand: the children are owned by this window through their parent pointer,
// and the label is finished before the edit that takes its accessible name from it.
TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("      String типтті деректер "));
    common::setupWindow(this, common::Border::Tool, {525, 118});
    common::centreOnFirstShow(this);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    TntLabel1 = new QLabel(QStringLiteral("Жолдарды пробел арқылы  енгіз "), this);
    TntLabel1->setObjectName(QStringLiteral("TntLabel1"));
    TntLabel1->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 16));
    TntLabel1->move(48, 8);
    // Comes after the text and the font, since the size is worked out from both.
    TntLabel1->adjustSize();

    TntEdit1 = new QLineEdit(this);
    TntEdit1->setObjectName(QStringLiteral("TntEdit1"));
    TntEdit1->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 13));
    TntEdit1->setGeometry(5, 32, 508, 23);
    // simplified() drops the trailing blank and turns the double blank inside the caption into
    // one, so the name reads cleanly.
    TntEdit1->setAccessibleName(TntLabel1->text().simplified());
    // The buddy link needs both widgets, so it waits until the edit exists.
    TntLabel1->setBuddy(TntEdit1);

    TntButton1 = new QPushButton(QStringLiteral("Ең үлкен жол "), this);
    TntButton1->setObjectName(QStringLiteral("TntButton1"));
    TntButton1->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 16));
    // Changes a copy of the button's palette and sets it back, which leaves its other colours
    // alone.
    QPalette palette = TntButton1->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    TntButton1->setPalette(palette);
    TntButton1->setGeometry(176, 64, 121, 25);
    connect(TntButton1, &QPushButton::clicked, this, &TForm1::TntButton1Click);

    // Puts the button ahead of the edit, against their order of creation.
    setTabOrder(TntButton1, TntEdit1);
    TntButton1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::TntButton1Click()
{
    // The search splits at blanks only, so a comma or full stop typed against a word counts
    // towards its length.
    common::showMessage(longestWordMessage(TntEdit1->text()));
}

} // namespace longword
