// Builds the longest-word window. The button comes first in the tab order, so
// the student clicks into the line before typing.
#include "examples/longword/LongWordWindow.h"

#include "examples/longword/LongestWord.h"

#include "common/Button.h"
#include "common/Edit.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace longword {

// The child widgets get this window, directly or through the helpers, as their parent. The label
// is made before the edit because makeEdit takes it as an argument.
LongWordWindow::LongWordWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    setWindowTitle(QStringLiteral("      String типтті деректер "));
    common::setupWindow(this, common::Border::Tool, {525, 118});
    common::centreOnFirstShow(this);
    // Children without a font of their own inherit this one; the label, the edit and the button
    // each set theirs.
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    TntLabel1 = common::makeLabel(this, QStringLiteral("TntLabel1"), QStringLiteral("Жолдарды пробел арқылы  енгіз "),
                                  {48, 8}, {.font = common::pixelFont(QStringLiteral("Times New Roman"), 16)});

    TntEdit1 = common::makeEdit(this, QStringLiteral("TntEdit1"), TntLabel1, {5, 32, 508, 23});
    TntEdit1->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 13));

    TntButton1 = common::makeButton(this, QStringLiteral("TntButton1"), QStringLiteral("Ең үлкен жол "),
                                    {176, 64, 121, 25});
    TntButton1->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 16));
    // palette() hands out a read-only reference, so a copy is changed and set back; only the
    // button's text colour differs from what it had.
    QPalette palette = TntButton1->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    TntButton1->setPalette(palette);
    connect(TntButton1, &QPushButton::clicked, this, &LongWordWindow::TntButton1Click);

    // The edit was created before the button and would come first by default, so the order is
    // turned round here.
    setTabOrder(TntButton1, TntEdit1);
    TntButton1->setFocus();
}

LongWordWindow::~LongWordWindow() = default;

// Reads the line afresh at each press and leaves it in the field. "бір екінші үш" shows "екінші";
// an empty line shows the heading with no word under it. The temporary text lives until the whole
// call ends, so the view passed on stays valid.
void LongWordWindow::TntButton1Click()
{
    common::showMessage(longestWordMessage(TntEdit1->text()));
}

} // namespace longword
