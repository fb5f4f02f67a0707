// The questionnaire's texts: which answer OK still asks for, and the line
// the main window shows.
#include "examples/questionnaire/Answers.h"

#include <QTest>

using questionnaire::Missing;

// Feeds fixed pairs of name and class to the text functions and compares the results exactly. Qt
// Test runs each test once per row of the data slot named after it with "_data", so a new case
// needs only a new row.
class TestQuestionnaireAnswers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingAnswer_data();
    void missingAnswer();
    void answerText_data();
    void answerText();
};

void TestQuestionnaireAnswers::missingAnswer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("schoolClass");
    QTest::addColumn<Missing>("missing");
    QTest::addColumn<QString>("message");

    QTest::newRow("both given") << "Айгерім" << "5" << Missing::Nothing << "";
    // With both answers absent the name is asked for first; the class is reported only once the
    // name is given.
    QTest::newRow("nothing given") << "" << "" << Missing::Name << "Атыңызды жазыңыз.";
    QTest::newRow("name empty") << "" << "7" << Missing::Name << "Атыңызды жазыңыз.";
    QTest::newRow("name of blanks") << "   " << "7" << Missing::Name << "Атыңызды жазыңыз.";
    QTest::newRow("class empty") << "Нұрлан" << "" << Missing::SchoolClass << "Сыныбыңызды жазыңыз.";
    QTest::newRow("class of blanks") << "Нұрлан" << "  " << Missing::SchoolClass << "Сыныбыңызды жазыңыз.";
}

void TestQuestionnaireAnswers::missingAnswer()
{
    QFETCH(QString, name);
    QFETCH(QString, schoolClass);
    QFETCH(Missing, missing);
    QFETCH(QString, message);
    QCOMPARE(questionnaire::missingAnswer(name, schoolClass), missing);
    // The message is looked up from the row's expected value, and only after the comparison above
    // has passed, so a failure here concerns the wording alone.
    QCOMPARE(questionnaire::missingAnswerMessage(missing), message);
}

void TestQuestionnaireAnswers::answerText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("schoolClass");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << "Айгерім" << "5" << "Сәлем, Айгерім! Сен 5-сыныпта оқисың.";
    QTest::newRow("every Kazakh letter") << "Әғқңөұүһі" << "11Ә" << "Сәлем, Әғқңөұүһі! Сен 11Ә-сыныпта оқисың.";
    QTest::newRow("blanks around dropped") << "  Дәулет " << " 9 " << "Сәлем, Дәулет! Сен 9-сыныпта оқисың.";
    QTest::newRow("blanks inside kept") << "Анна Мария" << "10 Б" << "Сәлем, Анна Мария! Сен 10 Б-сыныпта оқисың.";
    // Answers must not be read as place markers. Filling "%1 ... %2" with two chained arg() calls
    // would go wrong here: the name brings in its own %1, the second call replaces that one, and
    // "%2" is left where the class belongs.
    QTest::newRow("percent signs stay text") << "%1%2" << "%1" << "Сәлем, %1%2! Сен %1-сыныпта оқисың.";
    QTest::newRow("markup stays text") << "<b>Ерлан</b>" << "6" << "Сәлем, <b>Ерлан</b>! Сен 6-сыныпта оқисың.";
}

void TestQuestionnaireAnswers::answerText()
{
    QFETCH(QString, name);
    QFETCH(QString, schoolClass);
    QFETCH(QString, text);
    QCOMPARE(questionnaire::answerText(name, schoolClass), text);
}

QTEST_GUILESS_MAIN(TestQuestionnaireAnswers)
#include "tst_questionnaire_answers.moc"
