// The scores window as a student uses it: fill, analyse, sort and search with
// the buttons, type the score to look for, and get a message for text that is
// no whole number while the field keeps it.
#include "tests/support/ModalCatcher.h"
#include "tests/support/FieldTyping.h"
#include "tests/support/WindowTesting.h"
#include "examples/scores/ScoresWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace scores;

// Drives the real scores window with mouse clicks and typed text and compares what its list and
// labels show with the results of the plain score functions. Before a test function or data row
// runs, init() builds a new window and fixes its random seed, so the test can call fill() with the
// same seed and know which scores the window holds; cleanup() destroys the window again. The
// helpers look up controls by name in the current window, so they work only between those two
// calls.
class TestScoresWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startState();
    void fillAnalyseSort();
    void analysisBeforeFilling();
    void searchTyped_data();
    void searchTyped();
    void notAWholeNumber_data();
    void notAWholeNumber();

private:
    template<typename T>
    T *control(const char *name) const
    {
        // The namespace is needed because the member template of the same name hides the free
        // function.
        return testsupport::control<T>(m_window.get(), name);
    }
    void click(const char *button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    void typeScore(const QString &text);
    QStringList listed() const;

    std::unique_ptr<ScoresWindow> m_window;
};

namespace {
// The highest score drawn from this seed must occur once. If it occurred twice, the sorted array
// would have it at places 14 and 15, the analysis would report the first of them, and the check
// for student 15 would fail.
constexpr quint32 seed = 20260;
}

void TestScoresWindow::initTestCase()
{
    // The default locale applies to the whole process and is set before the first window exists.
    // The expected texts rely on it: the mean of zeros reads 0,0 here, not 0.0.
    QLocale::setDefault(QLocale(QLocale::Kazakh, QLocale::Kazakhstan));
}

void TestScoresWindow::init()
{
    m_window = std::make_unique<ScoresWindow>();
    m_window->setRandomize([] { return seed; });
    m_window->show();
    m_window->activateWindow();
    // A field gets keyboard focus only in an active window, so the tests wait for that before
    // typing.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestScoresWindow::cleanup()
{
    m_window.reset();
}

void TestScoresWindow::typeScore(const QString &text)
{
    testsupport::retype(control<QLineEdit>("Edit1"), text);
}

QStringList TestScoresWindow::listed() const
{
    auto *list = control<QListWidget>("ListBox1");
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

void TestScoresWindow::startState()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Ұпайлар"));
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Толтыру"));
    QCOMPARE(control<QPushButton>("Button2")->text(), QStringLiteral("Талдау"));
    QCOMPARE(control<QPushButton>("Button3")->text(), QStringLiteral("Сұрыптау"));
    QCOMPARE(control<QPushButton>("Button4")->text(), QStringLiteral("Іздеу"));
    QCOMPARE(control<QListWidget>("ListBox1")->size(), QSize(120, 260));
    QVERIFY(listed().isEmpty());
    QVERIFY(control<QLabel>("Label1")->text().isEmpty());
    QVERIFY(control<QLabel>("Label2")->text().isEmpty());
    QCOMPARE(control<QLineEdit>("Edit1")->accessibleName(), QStringLiteral("Ізделетін ұпай"));
}

void TestScoresWindow::fillAnalyseSort()
{
    const Scores filled = fill(seed);
    click("Button1");
    QCOMPARE(listed(), listLines(filled));

    click("Button2");
    auto *analysis = control<QLabel>("Label1");
    QCOMPARE(analysis->text(), analysisText(filled, QLocale()));
    // The line break closes the number: without it an expected sum of 88 would also be found in a
    // text that says 881.
    QVERIFY(analysis->text().contains(QStringLiteral("Қосынды: %1\n").arg(sum(filled))));
    // Five lines, all of them visible.
    QVERIFY(analysis->height() >= analysis->sizeHint().height());
    // QRect's bottom() is the last row inside the label, so a label that ends directly above the
    // field still passes.
    QVERIFY(analysis->geometry().bottom() < control<QLineEdit>("Edit1")->y());
    QVERIFY(analysis->geometry().right() < m_window->width());

    click("Button3");
    Scores sorted = filled;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(listed(), listLines(sorted));

    // After sorting only the highest score's place changes: it is last now.
    click("Button2");
    QVERIFY(analysis->text().contains(QStringLiteral("Ең үлкені: %1 (15-оқушы)").arg(sorted[N - 1])));
    QVERIFY(analysis->text().contains(QStringLiteral("Қосынды: %1\n").arg(sum(filled))));
}

void TestScoresWindow::analysisBeforeFilling()
{
    click("Button2");
    // Without a fill the window analyses fifteen zeros; as all are equal, the highest score
    // belongs to student 1.
    QCOMPARE(control<QLabel>("Label1")->text(),
             QStringLiteral("Қосынды: 0\nОрташа: 0,0\nЕң үлкені: 0 (1-оқушы)\nЕң кішісі: 0\nӨткендер: 0"));
}

void TestScoresWindow::searchTyped_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("a listed score") << true;
    QTest::newRow("a score not in the list") << false;
}

void TestScoresWindow::searchTyped()
{
    QFETCH(bool, present);
    const Scores filled = fill(seed);
    click("Button1");
    int score = filled[4];
    if (!present) {
        // Takes the smallest score that is not in the list. Fifteen scores can occupy at most the
        // values 0 to 14, so the loop stops at 15 or earlier.
        score = 0;
        while (search(filled, score).count > 0)
            ++score;
    }
    typeScore(QString::number(score));
    click("Button4");
    QCOMPARE(control<QLabel>("Label2")->text(), searchText(search(filled, score)));
    // Checks the kind of message by its opening words, so the test does not rest on searchText()
    // alone.
    QCOMPARE(control<QLabel>("Label2")->text().startsWith(QStringLiteral("Орны: ")), present);
}

void TestScoresWindow::notAWholeNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("Kazakh word") << "жетпіс бес";
    QTest::newRow("fraction") << "7,5";
    QTest::newRow("markup") << "<b>7</b>";
}

void TestScoresWindow::notAWholeNumber()
{
    QFETCH(QString, typed);
    click("Button1");
    // A successful search comes first, so that Label2 holds a result and the later check can show
    // that a rejected text leaves it alone.
    typeScore(QString::number(fill(seed)[0]));
    click("Button4");
    auto *result = control<QLabel>("Label2");
    const QString before = result->text();
    QVERIFY(before.startsWith(QStringLiteral("Орны: ")));

    typeScore(typed);
    // The catcher has to exist before the click, because a modal box can hold up the click until
    // somebody closes it.
    ModalCatcher catcher;
    click("Button4");
    QTRY_COMPARE(catcher.boxes().size(), 1);
    QCOMPARE(catcher.boxes().at(0).text, QStringLiteral("Ізделетін ұпайды бүтін санмен жазыңыз, мысалы: 76"));
    QCOMPARE(result->text(), before);
    QCOMPARE(control<QLineEdit>("Edit1")->text(), typed);
}

QTEST_MAIN(TestScoresWindow)
#include "tst_scores_window.moc"
