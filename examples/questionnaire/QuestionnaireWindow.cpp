/*
 * Runs the round trip between the main window and one reused questionnaire dialog: Button1 empties
 * the dialog, runs it modally and turns its result into the text on Label1. Every text goes
 * through showAnswer, which also refits the label's height.
 */
#include "examples/questionnaire/QuestionnaireWindow.h"

#include "examples/questionnaire/Answers.h"
#include "examples/questionnaire/AnswersDialog.h"

#include "common/Button.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QLabel>
#include <QPushButton>

namespace questionnaire {

namespace {
// Label1 keeps this width and wraps a long answer onto more lines.
constexpr int answerWidth = 380;
} // namespace

QuestionnaireWindow::QuestionnaireWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    setWindowTitle(QStringLiteral("Басты терезе"));
    common::setupWindow(this, common::Border::Sizeable,
                        common::clientFromOuter({420, 200}, common::Border::Sizeable));
    common::centreOnFirstShow(this);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QString(), {16, 16},
                               {.font = common::pixelFont(QStringLiteral("MS Sans Serif"), 16),
                                .colour = {},
                                .alignment = Qt::AlignLeft | Qt::AlignTop,
                                .format = Qt::PlainText,
                                .autoSize = false});
    // Wrapping must be on before the first showAnswer, which measures the wrapped height.
    Label1->setWordWrap(true);
    showAnswer(notYetFilledText());

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("Анкета толтыру"), {16, 124, 121, 25});
    connect(Button1, &QPushButton::clicked, this, common::handler(this, &QuestionnaireWindow::Button1Click));

    Button2 = common::makeButton(this, QStringLiteral("Button2"), QStringLiteral("Жабу"), {321, 124, 75, 25});
    connect(Button2, &QPushButton::clicked, this, common::handler(this, &QuestionnaireWindow::Button2Click));

    Button1->setFocus();

    // Created with the main window, as every form of the program is; shown
    // only through Button1.
    Form2 = new AnswersDialog(this);
}

// Label, buttons and Form2 are children of this window, so Qt deletes them with it.
QuestionnaireWindow::~QuestionnaireWindow() = default;

void QuestionnaireWindow::showAnswer(const QString &text)
{
    Label1->setText(text);
    // Measured after setText, since the height depends on the new text. The label starts at y 16
    // and the buttons at 124, so text taller than 108 pixels would reach them.
    Label1->resize(answerWidth, Label1->heightForWidth(answerWidth));
}

void QuestionnaireWindow::Button1Click()
{
    Form2->clearAnswers();
    // exec returns once the dialog is closed; Form2 is only hidden then, so its fields can still
    // be read. Acceptance means neither answer is blank. A cancelled form also replaces an earlier
    // greeting.
    if (Form2->exec() == QDialog::Accepted)
        showAnswer(answerText(Form2->name(), Form2->schoolClass()));
    else
        showAnswer(notFilledText());
}

void QuestionnaireWindow::Button2Click()
{
    close();
}

} // namespace questionnaire
