// The quiz window built from its control table, and its handlers.
#include "quiz/QuizWindow.h"

#include "quiz/Review.h"
#include "quiz/ReviewWindow.h"

#include "common/Label.h"
#include "common/Window.h"

#include <QAccessible>
#include <QFocusFrame>
#include <QGroupBox>
#include <QSysInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace quiz {

namespace {
// Question and answers: fixed places that wrap their text. Quiz texts about
// code hold "<" and ">": they stay plain text, never markup.
QLabel *textArea(QWidget *parent, const QString &name, QRect place)
{
    common::LabelLook look;
    look.alignment = Qt::AlignLeft | Qt::AlignTop;
    look.autoSize = false;
    look.wordWrap = true;
    QLabel *label = common::makeLabel(parent, name, {}, place.topLeft(), look);
    label->resize(place.size());
    return label;
}

// A group the window's look does not show: the answers keep their places
// and the window its plain face, while a screen reader hears the group's
// name, the question, with each answer.
class AnswerGroup : public QGroupBox
{
public:
    explicit AnswerGroup(QWidget *parent) : QGroupBox(parent) { }

protected:
    void paintEvent(QPaintEvent *) override { }
};

QRadioButton *answerButton(QWidget *parent, const QString &name, QRect place)
{
    auto *button = new QRadioButton(QStringLiteral("RadioButton1"), parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}
} // namespace

QuizWindow::QuizWindow(Quiz quiz, QWidget *parent) : QuizWindow(std::move(quiz), RunOptions {}, parent) { }

QuizWindow::QuizWindow(Quiz quiz, RunOptions options, QWidget *parent)
    : QWidget(parent),
      m_answers(new AnswerGroup(this)),
      Label1(textArea(this, QStringLiteral("Label1"), {16, 16, 353, 41})),
      RadioButton1(answerButton(m_answers, QStringLiteral("RadioButton1"), {16, 64, 17, 17})),
      Label2(textArea(m_answers, QStringLiteral("Label2"), {40, 64, 342, 41})),
      RadioButton2(answerButton(m_answers, QStringLiteral("RadioButton2"), {16, 105, 17, 15})),
      Label3(textArea(m_answers, QStringLiteral("Label3"), {40, 104, 342, 41})),
      RadioButton3(answerButton(m_answers, QStringLiteral("RadioButton3"), {16, 144, 17, 17})),
      Label4(textArea(m_answers, QStringLiteral("Label4"), {40, 144, 342, 41})),
      Button1(new QPushButton(QStringLiteral("Дальше"), this)),
      m_reviewButton(new QPushButton(QStringLiteral("Ответы"), this)),
      m_countdown(textArea(this, QStringLiteral("Countdown"), {250, 196, 146, 17})),
      m_focusFrame(new QFocusFrame(this)),
      m_timer(new QTimer(this)),
      m_quiz(std::move(quiz)),
      m_options(std::move(options)),
      m_order(m_options.order.value_or(fileOrder(m_quiz.questionCount())))
{
    // The group lies over the answers' part of the window at its origin, so
    // the answers' places are those of the window's control table.
    m_answers->setObjectName(QStringLiteral("Answers"));
    m_answers->setFlat(true);
    m_answers->setGeometry(0, 0, 404, 190);

    setWindowTitle(QStringLiteral("Form1"));
    // The window itself holds the focus while no answer is chosen; otherwise
    // activating it would put the focus on the first answer.
    setFocusPolicy(Qt::ClickFocus);
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 13));
    common::setupWindow(this, common::Border::Sizeable,
                        common::clientFromOuter({412, 252}, common::Border::Sizeable));
    move(205, 95);

    Label1->setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 16, common::Bold));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 192, 89, 25);
    m_reviewButton->setObjectName(QStringLiteral("ReviewButton"));
    m_reviewButton->setGeometry(104, 192, 89, 25);
    m_reviewButton->hide();
    m_countdown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_countdown->hide();

    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);
    setTabOrder(RadioButton3, Button1);
    setTabOrder(Button1, m_reviewButton);

    // The circles' captions are cut off, and with them their focus rectangle:
    // the answer's text shows where the keyboard is.
    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3})
        button->installEventFilter(this);
    m_focusFrame->hide();

    // An answer counts as clicked whenever it becomes checked: by the mouse,
    // the keyboard's arrows, or a screen reader's toggle. Unchecking it for
    // the next question is not a click.
    const auto onChecked = [this](QRadioButton *button, void (QuizWindow::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    onChecked(RadioButton1, &QuizWindow::RadioButton1Click);
    onChecked(RadioButton2, &QuizWindow::RadioButton2Click);
    onChecked(RadioButton3, &QuizWindow::RadioButton3Click);
    connect(Button1, &QPushButton::clicked, this, &QuizWindow::Button1Click);
    connect(m_reviewButton, &QPushButton::clicked, this, [this] {
        if (!m_review)
            m_review = new ReviewWindow(reviewRows(m_quiz, m_attempt), this);
        m_review->setWindowModality(Qt::WindowModal);
        m_review->show();
        m_review->raise();
        m_review->activateWindow();
    });
    m_timer->setInterval(250);
    connect(m_timer, &QTimer::timeout, this, &QuizWindow::tick);

    FormCreate();
}

QuizWindow::~QuizWindow() = default;

QString QuizWindow::resultText(qint64 total, qsizetype questions, const QString &grade)
{
    return QStringLiteral("Тестирование завершено.\nПравильных ответов: ") + QString::number(total)
         + QStringLiteral(" из ") + QString::number(questions) + QStringLiteral(".\n") + grade;
}

QDateTime QuizWindow::now() const
{
    return m_options.clock ? m_options.clock() : QDateTime::currentDateTime();
}

void QuizWindow::FormCreate()
{
    setWindowTitle(m_quiz.title);
    TotalScore = 0;
    QuestionCount = 0;

    m_attempt.name = m_options.name;
    m_attempt.group = m_options.group;
    m_attempt.computer = QSysInfo::machineHostName();
    m_attempt.started = now();
    m_attempt.quizTitle = m_quiz.title;
    m_attempt.quizHash = m_quiz.fileHash();
    if (m_options.timeLimitMs) {
        m_deadline = m_attempt.started.addMSecs(*m_options.timeLimitMs);
        m_countdown->show();
        m_timer->start();
        tick();
    }
    NextQuestion();
}

bool QuizWindow::NextQuestion()
{
    if (m_nextQuestion >= m_order.questions.size())
        return false;
    const qsizetype place = m_nextQuestion++;
    const Question inFile = m_quiz.question(m_order.questions.at(place));
    m_shown = inFile;
    for (std::size_t i = 0; i < 3; ++i)
        m_shown.answers[i] = inFile.answers[std::size_t(m_order.answers.at(place)[i])];
    Label1->setText(m_shown.text);
    showAnswer(RadioButton1, Label2, m_shown.answers[0]);
    showAnswer(RadioButton2, Label3, m_shown.answers[1]);
    showAnswer(RadioButton3, Label4, m_shown.answers[2]);
    for (std::size_t i = 0; i < 3; ++i)
        m_tags[i] = m_shown.answers[i].score;
    ++QuestionCount;
    Button1->setEnabled(false);
    uncheckAnswers();
    // A question may hold "&": the group's title would take it for a mnemonic.
    m_answers->setTitle(QString(m_shown.text).replace(u'&', QStringLiteral("&&")));
    // No control holds the focus until an answer is chosen, so a stray key
    // press picks nothing; Tab still leads a keyboard user to the answers.
    // The window holds it, and describes itself by the question: a screen
    // reader hears the new question as the focus comes back to the window.
    setAccessibleDescription(m_shown.text);
    setFocus(Qt::OtherFocusReason);
    QAccessibleEvent named(m_answers, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    return true;
}

void QuizWindow::showAnswer(QRadioButton *button, QLabel *label, const Answer &answer)
{
    label->setText(answer.text);
    // The button's own caption is cut off: a screen reader reads the answer.
    button->setAccessibleName(answer.text);
}

void QuizWindow::uncheckAnswers()
{
    // An exclusive group never lets its checked button go by itself.
    for (QRadioButton *button : {RadioButton1, RadioButton2, RadioButton3}) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void QuizWindow::RadioButton1Click()
{
    Button1->setEnabled(true);
}

void QuizWindow::RadioButton2Click()
{
    Button1->setEnabled(true);
}

void QuizWindow::RadioButton3Click()
{
    Button1->setEnabled(true);
}

void QuizWindow::recordAnswer()
{
    const qsizetype place = QuestionCount - 1;
    AnswerRecord record;
    record.question = m_order.questions.at(place) + 1;
    const std::array<QRadioButton *, 3> buttons = {RadioButton1, RadioButton2, RadioButton3};
    for (std::size_t i = 0; i < 3; ++i) {
        if (buttons[i]->isChecked()) {
            TotalScore += m_tags[i];
            record.answer = m_order.answers.at(place)[i] + 1;
            record.score = m_tags[i];
        }
    }
    record.best = std::max({m_tags[0], m_tags[1], m_tags[2]});
    m_attempt.answers.append(record);
    m_attempt.maximum += record.best;
}

void QuizWindow::Button1Click()
{
    if (m_finished) {
        close();
        return;
    }
    if (QuestionCount > 0)
        recordAnswer();
    if (NextQuestion())
        return;
    finish(false);
}

void QuizWindow::finish(bool timedOut)
{
    m_finished = true;
    m_timer->stop();
    if (timedOut) {
        // The answer on screen counts as given; the questions never reached
        // score nothing.
        if (QuestionCount > 0)
            recordAnswer();
        for (qsizetype place = m_nextQuestion; place < m_order.questions.size(); ++place) {
            const Question question = m_quiz.question(m_order.questions.at(place));
            AnswerRecord record;
            record.question = m_order.questions.at(place) + 1;
            record.best = std::max({question.answers[0].score, question.answers[1].score, question.answers[2].score});
            m_attempt.answers.append(record);
            m_attempt.maximum += record.best;
        }
        QuestionCount = m_order.questions.size();
        m_countdown->setText(QStringLiteral("Время вышло"));
    } else {
        m_countdown->hide(); // a stopped countdown would only mislead
    }
    Button1->setText(QStringLiteral("Завершить"));
    Button1->setEnabled(true);
    const std::initializer_list<QWidget *> answerControls = {RadioButton1, RadioButton2, RadioButton3,
                                                             Label2,       Label3,       Label4};
    for (QWidget *control : answerControls)
        control->hide();
    m_answers->setTitle({});
    m_focusFrame->setWidget(nullptr);

    const QString &grade = m_quiz.GradeText[std::size_t(gradeFor(m_quiz, TotalScore))];
    const QString result = (timedOut ? QStringLiteral("Время на тест истекло.\n") : QString())
                         + resultText(TotalScore, QuestionCount, grade);
    Label1->setText(result);
    // The label now sizes itself: it keeps its width and grows to its text.
    Label1->resize(Label1->width(), Label1->heightForWidth(Label1->width()));
    m_reviewButton->setVisible(m_options.review);
    setAccessibleDescription(result);
    // The focus goes to "Завершить", and a screen reader reads the result.
    Button1->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent named(Label1, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);

    m_attempt.finished = std::max(now(), m_attempt.started);
    m_attempt.timedOut = timedOut;
    m_attempt.total = TotalScore;
    m_attempt.grade = grade;
    Q_EMIT attemptFinished(m_attempt);
}

void QuizWindow::tick()
{
    if (m_finished)
        return;
    const qint64 left = std::max<qint64>(0, now().msecsTo(m_deadline));
    // Whole seconds rounded up: "00:00" only when the time is really out.
    const qint64 seconds = (left + 999) / 1000;
    m_countdown->setText(QStringLiteral("Осталось %1:%2")
                             .arg(seconds / 60, 2, 10, QChar(u'0'))
                             .arg(seconds % 60, 2, 10, QChar(u'0')));
    if (left == 0)
        finish(true);
}

void QuizWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus, as Space does, and
    // "Дальше" ("Завершить") from anywhere else, the answers too.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_reviewButton->hasFocus()) {
            m_reviewButton->click();
            return;
        }
        if (Button1->isEnabled()) {
            Button1->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool QuizWindow::eventFilter(QObject *watched, QEvent *event)
{
    const std::array<std::pair<QObject *, QLabel *>, 3> answers = {
        std::pair<QObject *, QLabel *> {RadioButton1, Label2}, {RadioButton2, Label3}, {RadioButton3, Label4}};
    for (const auto &[button, label] : answers) {
        if (watched != button)
            continue;
        if (event->type() == QEvent::FocusIn)
            m_focusFrame->setWidget(label);
        else if (event->type() == QEvent::FocusOut)
            m_focusFrame->setWidget(nullptr);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quiz
