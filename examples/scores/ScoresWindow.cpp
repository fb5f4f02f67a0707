// Builds the scores window as the page lays it out: the list on the left, the
// three array buttons along the top, the analysis under them and the search
// row at the bottom.
#include "examples/scores/ScoresWindow.h"

#include "common/Button.h"
#include "common/FocusFrame.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>

namespace scores {

ScoresWindow::ScoresWindow(QWidget *parent)
    : QWidget(parent), m_randomize([] { return QRandomGenerator::system()->generate(); })
{
    setObjectName(QStringLiteral("Form1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    setWindowTitle(QStringLiteral("Ұпайлар"));
    common::setupWindow(this, common::Border::Sizeable, {395, 276});
    common::centreOnFirstShow(this);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 8, 120, 260);
    ListBox1->setAccessibleName(QStringLiteral("Ұпайлар"));
    // Empty until it is filled: the frame shows where the focus is.
    common::addFocusFrame(ListBox1);

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("Толтыру"), {140, 8, 75, 25});
    Button2 = common::makeButton(this, QStringLiteral("Button2"), QStringLiteral("Талдау"), {224, 8, 75, 25});
    Button3 = common::makeButton(this, QStringLiteral("Button3"), QStringLiteral("Сұрыптау"), {308, 8, 75, 25});

    // Several lines, sized to them: the analysis.
    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QString(), {140, 48});

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(140, 214, 145, 21);
    Edit1->setAccessibleName(QStringLiteral("Ізделетін ұпай"));

    Button4 = common::makeButton(this, QStringLiteral("Button4"), QStringLiteral("Іздеу"), {308, 212, 75, 25});

    Label2 = common::makeLabel(this, QStringLiteral("Label2"), QString(), {140, 246});

    connect(Button1, &QPushButton::clicked, this, common::handler(this, &ScoresWindow::Button1Click));
    connect(Button2, &QPushButton::clicked, this, common::handler(this, &ScoresWindow::Button2Click));
    connect(Button3, &QPushButton::clicked, this, common::handler(this, &ScoresWindow::Button3Click));
    connect(Button4, &QPushButton::clicked, this, common::handler(this, &ScoresWindow::Button4Click));

    setTabOrder(ListBox1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Edit1);
    setTabOrder(Edit1, Button4);
    Button1->setFocus();
}

ScoresWindow::~ScoresWindow() = default;

void ScoresWindow::setRandomize(std::function<quint32()> randomize)
{
    m_randomize = std::move(randomize);
}

void ScoresWindow::showScores()
{
    ListBox1->clear();
    ListBox1->addItems(listLines(A));
}

void ScoresWindow::Button1Click()
{
    A = fill(m_randomize());
    showScores();
}

void ScoresWindow::Button2Click()
{
    common::setLabelText(Label1, analysisText(A, QLocale()));
}

void ScoresWindow::Button3Click()
{
    bubbleSort(A);
    showScores();
}

void ScoresWindow::Button4Click()
{
    const std::optional<int> score = parseScore(Edit1->text());
    if (!score) {
        // The typed text stays for the student to mend.
        common::showMessage(QStringLiteral("Ізделетін ұпайды бүтін санмен жазыңыз, мысалы: 76"));
        Edit1->setFocus();
        return;
    }
    common::setLabelText(Label2, searchText(search(A, *score)));
}

} // namespace scores
