// The course quiz the shell's "ТЕСТ" button leads to: it must load, have one
// right answer per question, grade sensibly, and every text must fit the
// place the quiz window gives it.
#include "quiz/QuizFile.h"
#include "common/Application.h"
#include "quiz/QuizWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

namespace {
// Checks the quiz named by the COURSE_QUIZ macro, first as parsed data and then by playing it to
// the end in a real window. Every test that needs the quiz loads it anew through courseQuiz(), so
// the tests share no quiz state; an unreadable file comes back as a default ParseResult.
// rightAnswer() ties both halves together: the data tests check that each question has exactly one
// right answer, and the window tests turn its index into the number of the radio button to click,
// or to avoid.
quiz::ParseResult courseQuiz()
{
    const quiz::LoadResult loaded = quiz::loadQuizFile(QStringLiteral(COURSE_QUIZ));
    return loaded.readable ? loaded.parsed : quiz::ParseResult {};
}

// Gives the index 0 to 2 of the first answer that scores exactly 1, or -1 if there is none. A
// second right answer goes unnoticed here; oneRightAnswerPerQuestion() rules it out by asking 0 of
// the others.
qsizetype rightAnswer(const quiz::Question &question)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (question.answers[i].score == 1)
            return qsizetype(i);
    }
    return -1;
}

// A wrapping label shows its whole text when its height holds it.
bool fits(const QLabel *label)
{
    return label->heightForWidth(label->width()) <= label->height();
}
} // namespace

class TestCourseQuiz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadsAsKazakhUtf8();
    void oneRightAnswerPerQuestion();
    void gradesDescendWithinTheTotal();
    void everyTextFitsAndAllRightEarnsTheBestGrade();
    void allWrongEarnsTheLowestGrade();
};

void TestCourseQuiz::initTestCase()
{
    // The fonts the runner itself gets from its application object.
    common::installFontSubstitutes();
}

void TestCourseQuiz::loadsAsKazakhUtf8()
{
    const quiz::ParseResult parsed = courseQuiz();
    QVERIFY2(parsed.ok(), parsed.problems.isEmpty() ? "unreadable" : qPrintable(parsed.problems.first().message));
    QCOMPARE(parsed.quiz.encoding, quiz::Encoding::Utf8);
    QVERIFY(parsed.quiz.questionCount() >= 25);
    // The pattern holds small letters that the Russian alphabet lacks, so a title in capitals
    // alone would not match.
    QVERIFY(parsed.quiz.title.contains(QRegularExpression(QStringLiteral("[әғқңөұүһі]"))));
    for (const QString &grade : parsed.quiz.GradeText)
        QVERIFY(!grade.trimmed().isEmpty());
}

void TestCourseQuiz::oneRightAnswerPerQuestion()
{
    const quiz::Quiz quiz = courseQuiz().quiz;
    QSet<QString> questions;
    QSet<qsizetype> rightPlaces;
    for (const quiz::Question &question : quiz.questions()) {
        QVERIFY2(!questions.contains(question.text), qPrintable(question.text));
        questions.insert(question.text);
        const qsizetype right = rightAnswer(question);
        QVERIFY2(right >= 0, qPrintable(question.text));
        // Collects the indices; only 0, 1 and 2 are possible, so three entries at the end mean
        // that each place was used.
        rightPlaces.insert(right);
        QSet<QString> answers;
        for (std::size_t i = 0; i < 3; ++i) {
            const quiz::Answer &answer = question.answers[i];
            QVERIFY2(!answer.text.trimmed().isEmpty(), qPrintable(question.text));
            answers.insert(answer.text);
            if (qsizetype(i) != right)
                QVERIFY2(answer.score == 0, qPrintable(question.text));
        }
        QVERIFY2(answers.size() == 3, qPrintable(question.text));
    }
    // The right answer is not always in the same place.
    QCOMPARE(rightPlaces.size(), qsizetype(3));
}

void TestCourseQuiz::gradesDescendWithinTheTotal()
{
    const quiz::Quiz quiz = courseQuiz().quiz;
    const qint32 questions = qint32(quiz.questionCount());
    QVERIFY(quiz.GradeThreshold[0] <= questions);
    QVERIFY(quiz.GradeThreshold[0] > quiz.GradeThreshold[1]);
    QVERIFY(quiz.GradeThreshold[1] > quiz.GradeThreshold[2]);
    // Above zero, so that a total of 0 falls through to the fourth grade, which
    // allWrongEarnsTheLowestGrade() expects.
    QVERIFY(quiz.GradeThreshold[2] > 0);
    // The best grade asks for most of the answers, the third for about half.
    QVERIFY(quiz.GradeThreshold[0] * 10 >= questions * 8);
    // Whole-number form of a 40% share: with 25 questions the threshold must be at least 10, and
    // by the 80% line above the best grade needs at least 20.
    QVERIFY(quiz.GradeThreshold[2] * 10 >= questions * 4);
}

void TestCourseQuiz::everyTextFitsAndAllRightEarnsTheBestGrade()
{
    quiz::Quiz quiz = courseQuiz().quiz;
    const qsizetype count = quiz.questionCount();
    // Everything needed later is copied first, because the quiz is then moved into the window.
    const QList<quiz::Question> questions = quiz.questions();
    const QString best = quiz.GradeText[0];
    quiz::QuizWindow form(std::move(quiz));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *question = form.findChild<QLabel *>(QStringLiteral("Label1"));
    auto *next = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    for (const quiz::Question &expected : questions) {
        QCOMPARE(question->text(), expected.text);
        QVERIFY2(fits(question), qPrintable(expected.text));
        for (const char *name : {"Label2", "Label3", "Label4"})
            QVERIFY2(fits(form.findChild<QLabel *>(QString::fromLatin1(name))), qPrintable(expected.text));
        auto *right = form.findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(rightAnswer(expected) + 1));
        QTest::mouseClick(right, Qt::LeftButton, {}, right->rect().center());
        QTest::mouseClick(next, Qt::LeftButton);
    }
    // One arg(count) fills both %1 marks. The grade text goes in last, so a percent sign in it
    // cannot be taken for a mark.
    QCOMPARE(question->text(), QStringLiteral("Тестирование завершено.\nПравильных ответов: %1 из %1.\n%2")
                                   .arg(count)
                                   .arg(best));
    QVERIFY(question->geometry().bottom() < next->geometry().top());
}

void TestCourseQuiz::allWrongEarnsTheLowestGrade()
{
    quiz::Quiz quiz = courseQuiz().quiz;
    const QList<quiz::Question> questions = quiz.questions();
    const QString worst = quiz.GradeText[3];
    quiz::QuizWindow form(std::move(quiz));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *next = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    for (const quiz::Question &question : questions) {
        // Picks the next answer, wrapping round: right index 0 gives RadioButton2, 1 gives
        // RadioButton3 and 2 gives RadioButton1, never the right one.
        auto *wrong = form.findChild<QRadioButton *>(
            QStringLiteral("RadioButton%1").arg((rightAnswer(question) + 1) % 3 + 1));
        QTest::mouseClick(wrong, Qt::LeftButton, {}, wrong->rect().center());
        QTest::mouseClick(next, Qt::LeftButton);
    }
    auto *result = form.findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(result->text().endsWith(QStringLiteral("Правильных ответов: 0 из %1.\n").arg(questions.size()) + worst));
    QVERIFY(result->geometry().bottom() < next->geometry().top());
}

// Makes a plain QApplication, which is why initTestCase() installs the font substitutes itself.
QTEST_MAIN(TestCourseQuiz)
#include "tst_coursequiz.moc"
