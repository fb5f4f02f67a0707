// The quiz window built from its control table, and its handlers.
#include "quiz/QuizWindow.h"

#include "common/Label.h"
#include "common/Window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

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

QRadioButton *answerButton(QWidget *parent, const QString &name, QRect place)
{
    auto *button = new QRadioButton(QStringLiteral("RadioButton1"), parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}
} // namespace

QuizWindow::QuizWindow(Quiz quiz, QWidget *parent)
    : QWidget(parent),
      Label1(textArea(this, QStringLiteral("Label1"), {16, 16, 353, 41})),
      RadioButton1(answerButton(this, QStringLiteral("RadioButton1"), {16, 64, 17, 17})),
      Label2(textArea(this, QStringLiteral("Label2"), {40, 64, 342, 41})),
      RadioButton2(answerButton(this, QStringLiteral("RadioButton2"), {16, 105, 17, 15})),
      Label3(textArea(this, QStringLiteral("Label3"), {40, 104, 342, 41})),
      RadioButton3(answerButton(this, QStringLiteral("RadioButton3"), {16, 144, 17, 17})),
      Label4(textArea(this, QStringLiteral("Label4"), {40, 144, 342, 41})),
      Button1(new QPushButton(QStringLiteral("Дальше"), this)),
      m_quiz(std::move(quiz))
{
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

    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);
    setTabOrder(RadioButton3, Button1);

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

    FormCreate();
}

QuizWindow::~QuizWindow() = default;

QString QuizWindow::resultText(qint64 total, qsizetype questions, const QString &grade)
{
    return QStringLiteral("Тестирование завершено.\nПравильных ответов: ") + QString::number(total)
         + QStringLiteral(" из ") + QString::number(questions) + QStringLiteral(".\n") + grade;
}

void QuizWindow::FormCreate()
{
    setWindowTitle(m_quiz.title);
    TotalScore = 0;
    QuestionCount = 0;
    NextQuestion();
}

bool QuizWindow::NextQuestion()
{
    if (m_nextQuestion >= m_quiz.questionCount())
        return false;
    const Question question = m_quiz.question(m_nextQuestion++);
    Label1->setText(question.text);
    showAnswer(RadioButton1, Label2, question.answers[0]);
    showAnswer(RadioButton2, Label3, question.answers[1]);
    showAnswer(RadioButton3, Label4, question.answers[2]);
    for (std::size_t i = 0; i < 3; ++i)
        m_tags[i] = question.answers[i].score;
    ++QuestionCount;
    Button1->setEnabled(false);
    uncheckAnswers();
    // No control holds the focus until an answer is chosen, so a stray key
    // press picks nothing; Tab still leads a keyboard user to the answers.
    setFocus(Qt::OtherFocusReason);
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

void QuizWindow::Button1Click()
{
    if (m_finished) {
        close();
        return;
    }
    const std::array<QRadioButton *, 3> buttons = {RadioButton1, RadioButton2, RadioButton3};
    for (std::size_t i = 0; i < 3; ++i) {
        if (buttons[i]->isChecked())
            TotalScore += m_tags[i];
    }
    if (NextQuestion())
        return;

    m_finished = true;
    Button1->setText(QStringLiteral("Завершить"));
    const std::initializer_list<QWidget *> answerControls = {RadioButton1, RadioButton2, RadioButton3,
                                                             Label2,       Label3,       Label4};
    for (QWidget *control : answerControls)
        control->hide();

    const QString &grade = m_quiz.GradeText[std::size_t(gradeFor(m_quiz, TotalScore))];
    Label1->setText(resultText(TotalScore, QuestionCount, grade));
    // The label now sizes itself: it keeps its width and grows to its text.
    Label1->resize(Label1->width(), Label1->heightForWidth(Label1->width()));
}

} // namespace quiz
