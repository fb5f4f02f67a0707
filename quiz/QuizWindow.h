// The quiz window: one question at a time with three answers, the running
// total of the chosen answers' scores, and at the end the total, the number of
// questions and the grade it earns. The quiz arrives already read and checked.
// A lab's settings add a new order per attempt, a countdown and the review of
// the answers; the finished attempt is handed on for keeping.
#pragma once

#include "quiz/QuizParser.h"
#include "quiz/ResultFile.h"
#include "quiz/Shuffle.h"

#include <QDateTime>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QFocusFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quiz {

class ReviewWindow;

struct RunOptions
{
    std::optional<QuizOrder> order;    // none: the file's order
    std::optional<qint64> timeLimitMs; // none: no time limit
    bool review = true;
    QString name;
    QString group;                    // the student's class
    std::function<QDateTime()> clock; // none: the system's clock
};

class QuizWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuizWindow)

public:
    explicit QuizWindow(Quiz quiz, QWidget *parent = nullptr);
    QuizWindow(Quiz quiz, RunOptions options, QWidget *parent = nullptr);
    ~QuizWindow() override;

    // The text shown when the quiz is over.
    static QString resultText(qint64 total, qsizetype questions, const QString &grade);

    // The attempt so far; whole once attemptFinished() was sent.
    const Attempt &attempt() const { return m_attempt; }

Q_SIGNALS:
    // The quiz is over: answered to the end, or the time ran out.
    void attemptFinished(const quiz::Attempt &attempt);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    bool NextQuestion();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button1Click();
    void showAnswer(QRadioButton *button, QLabel *label, const Answer &answer);
    void uncheckAnswers();
    void recordAnswer();
    void finish(bool timedOut);
    void tick();
    QDateTime now() const;

    // The answers' group, named by the question, so that a screen reader
    // reads the question with each answer; it draws nothing of its own.
    QGroupBox *m_answers;
    QLabel *Label1;
    QRadioButton *RadioButton1;
    QLabel *Label2;
    QRadioButton *RadioButton2;
    QLabel *Label3;
    QRadioButton *RadioButton3;
    QLabel *Label4;
    QPushButton *Button1;
    QPushButton *m_reviewButton;
    QLabel *m_countdown;
    QFocusFrame *m_focusFrame;
    QTimer *m_timer;
    ReviewWindow *m_review = nullptr;

    Quiz m_quiz;
    RunOptions m_options;
    QuizOrder m_order;
    qsizetype m_nextQuestion = 0;
    // Wide enough that no sum of 32-bit scores can wrap.
    qint64 TotalScore = 0;
    qsizetype QuestionCount = 0;
    // The score of each answer on screen, as its radio button's tag.
    std::array<qint32, 3> m_tags{};
    Question m_shown;
    bool m_finished = false;
    QDateTime m_deadline;
    Attempt m_attempt;
};

} // namespace quiz
