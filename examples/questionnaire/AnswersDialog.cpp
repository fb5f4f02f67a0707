#include "examples/questionnaire/AnswersDialog.h"

#include "examples/questionnaire/Answers.h"

#include "common/Button.h"
#include "common/Edit.h"
#include "common/Label.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace questionnaire {

namespace {
// Long enough for any name and class, short enough that the main window's
// answer line still fits in its width.
constexpr int nameLength = 20;
constexpr int classLength = 5;

} // namespace

AnswersDialog::AnswersDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Анкета"));
    common::setupWindow(this, common::Border::Dialog, {300, 140});
    // Still a dialog to the window system; Qt centres it over the main window
    // each time it is shown, as long as the student has not moved it.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));

    Label1 = common::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Атыңыз:"), {16, 20});
    Edit1 = common::makeEdit(this, QStringLiteral("Edit1"), Label1, {104, 16, 177, 21}, nameLength);
    Label2 = common::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Сыныбыңыз:"), {16, 52});
    Edit2 = common::makeEdit(this, QStringLiteral("Edit2"), Label2, {104, 48, 177, 21}, classLength);

    Button1 = common::makeButton(this, QStringLiteral("Button1"), QStringLiteral("OK"), {64, 96, 75, 25});
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, common::handler(this, &AnswersDialog::Button1Click));

    // ModalResult = mrCancel and Cancel = True: the click and Esc both reject.
    Button2 = common::makeButton(this, QStringLiteral("Button2"), QStringLiteral("Болдырмау"), {161, 96, 75, 25});
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

AnswersDialog::~AnswersDialog() = default;

void AnswersDialog::clearAnswers()
{
    Edit1->clear();
    Edit2->clear();
}

QString AnswersDialog::name() const
{
    return Edit1->text();
}

QString AnswersDialog::schoolClass() const
{
    return Edit2->text();
}

void AnswersDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void AnswersDialog::FormShow()
{
    Edit1->setFocus();
}

void AnswersDialog::Button1Click()
{
    const Missing missing = missingAnswer(Edit1->text(), Edit2->text());
    if (missing == Missing::Nothing) {
        accept();
        return;
    }
    // The questionnaire stays open with what was typed, the cursor in the
    // field to fill.
    common::showMessage(missingAnswerMessage(missing), this);
    activateWindow(); // the message box has no owner to hand the focus back to
    (missing == Missing::Name ? Edit1 : Edit2)->setFocus();
}

} // namespace questionnaire
