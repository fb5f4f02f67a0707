// The questionnaire's main window (Form1): the answer line, "Анкета толтыру"
// that shows the questionnaire modally, and "Жабу".
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace questionnaire {

class AnswersDialog;

class QuestionnaireWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionnaireWindow)

public:
    explicit QuestionnaireWindow(QWidget *parent = nullptr);
    ~QuestionnaireWindow() override;

    // Shows the emptied questionnaire modally and puts its answer, or that it
    // was not filled in, on Label1.
    void Button1Click();
    void Button2Click();

private:
    void showAnswer(const QString &text);

    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    AnswersDialog *Form2 = nullptr;
};

} // namespace questionnaire
