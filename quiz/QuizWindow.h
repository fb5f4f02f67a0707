// The quiz window: one question at a time with three answers, the running
// total of the chosen answers' scores, and at the end the total, the number of
// questions and the grade it earns. The quiz arrives already read and checked.
#pragma once

#include "quiz/QuizParser.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace quiz {

class QuizWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuizWindow)

public:
    explicit QuizWindow(Quiz quiz, QWidget *parent = nullptr);
    ~QuizWindow() override;

    // The text shown when the quiz is over.
    static QString resultText(qint64 total, qsizetype questions, const QString &grade);

private:
    void FormCreate();
    bool NextQuestion();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button1Click();
    void showAnswer(QRadioButton *button, QLabel *label, const Answer &answer);
    void uncheckAnswers();

    QLabel *Label1;
    QRadioButton *RadioButton1;
    QLabel *Label2;
    QRadioButton *RadioButton2;
    QLabel *Label3;
    QRadioButton *RadioButton3;
    QLabel *Label4;
    QPushButton *Button1;

    Quiz m_quiz;
    qsizetype m_nextQuestion = 0;
    // Wide enough that no sum of 32-bit scores can wrap.
    qint64 TotalScore = 0;
    qsizetype QuestionCount = 0;
    // The score of each answer on screen, as its radio button's tag.
    std::array<qint32, 3> m_tags {};
    bool m_finished = false;
};

} // namespace quiz
