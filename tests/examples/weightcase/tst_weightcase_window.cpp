// The pound converter as a student uses it: pick a country in the list, type
// the pounds, press "Есепте " and read the label; text that is no number is
// reported and the label keeps what it showed.
#include "tests/support/ModalCatcher.h"
#include "examples/weightcase/Conversions.h"
#include "examples/weightcase/ConverterWindow.h"

#include "common/Application.h"
#include "tests/support/FieldTyping.h"
#include "tests/support/WindowTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// Types text key by key; QTest::keyClicks takes Latin-1 letters only.
} // namespace

// Drives a live converter window with simulated mouse and key events and compares its label, focus
// and message boxes with fixed texts. Qt Test calls init() and cleanup() around every test
// function and every data row, so each starts with a new window and no selection or label text
// carries over. pickCountry(), typePounds() and pressButton() act on whatever window m_form holds
// and find its controls by object name through control(). The expected decimal commas rest on the
// locale that initTestCase() sets before the first window is built.
class TestWeightcaseWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startState();
    void convert_data();
    void convert();
    void halfPoundCountriesAgree();
    void errorKeepsLabel_data();
    void errorKeepsLabel();
    void errorStopsAtTheHandler();

private:
    template<typename T>
    T *control(const char *name) const
    {
        return testsupport::control<T>(m_form.get(), name);
    }
    void pickCountry(int position);
    void typePounds(const QString &text);
    void pressButton();

    // Null outside the span from init() to cleanup(), so control() and the helpers built on it may
    // be used only inside a test.
    std::unique_ptr<weightcase::ConverterWindow> m_form;
};

void TestWeightcaseWindow::initTestCase()
{
    // The decimal comma of the textbook's own locale.
    QLocale::setDefault(QLocale(QLocale::Kazakh, QLocale::Kazakhstan));
}

void TestWeightcaseWindow::init()
{
    m_form = std::make_unique<weightcase::ConverterWindow>();
    m_form->show();
    m_form->activateWindow();
    // Keyboard focus, which startState() checks, goes only to an active window. If the wait fails,
    // Qt Test skips the test function that was to follow.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestWeightcaseWindow::cleanup()
{
    m_form.reset();
}

void TestWeightcaseWindow::pickCountry(int position)
{
    auto *list = control<QListWidget>("ListBox1");
    QListWidgetItem *item = list->item(position);
    // visualItemRect() is in viewport coordinates, and for an item scrolled out of sight it lies
    // outside the viewport, where the click would miss.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    // A failed comparison marks the test as failed but returns only from this helper; the caller
    // goes on with its next step.
    QCOMPARE(list->currentRow(), position);
}

void TestWeightcaseWindow::typePounds(const QString &text)
{
    testsupport::retype(control<QLineEdit>("Edit1"), text);
}

void TestWeightcaseWindow::pressButton()
{
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
}

void TestWeightcaseWindow::startState()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral(" Case операторы "));
    auto *list = control<QListWidget>("ListBox1");
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    // List order fixes the positions the other tests pass to pickCountry(): 0 is Russia, 6 Italy
    // with its trailing blanks, 7 the Netherlands. The extra parentheses keep the macro from
    // splitting the list at its commas.
    QCOMPARE(items, (QStringList{"Россия", "Англия", "Австрия", "Германия", "Дания", "Исландия", "Италия        ",
                                 "Нидерланды"}));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0)->isSelected());
    QCOMPARE(list->toolTip(), QStringLiteral("Прокручивая спиок, выберите страну"));
    QTRY_VERIFY(control<QLineEdit>("Edit1")->hasFocus());
    QVERIFY(control<QLineEdit>("Edit1")->text().isEmpty());
    QVERIFY(control<QLabel>("Label4")->text().isEmpty());
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Есепте "));
    QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Фунтты енгiз"));

    // Tab goes from the pounds field to the button, then to the list.
    QTest::keyClick(m_form.get(), Qt::Key_Tab);
    QTRY_VERIFY(control<QPushButton>("Button1")->hasFocus());
    QTest::keyClick(m_form.get(), Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
}

void TestWeightcaseWindow::convert_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("pounds");
    QTest::addColumn<QString>("label");

    // The label repeats the typed text and adds the product with three decimals: 1 pound in
    // England gives 0,454 and 10000 give 4535,920, which fits a factor of 0.453592.
    QTest::newRow("Russia, 10") << 0 << "10" << "10 фунт. - 4,059 кг.";
    QTest::newRow("England, 1") << 1 << "1" << "1 фунт. - 0,454 кг.";
    QTest::newRow("Austria, 2") << 2 << "2" << "2 фунт. - 1,120 кг.";
    QTest::newRow("Italy, 100") << 6 << "100" << "100 фунт. - 31,762 кг.";
    QTest::newRow("Netherlands, fraction") << 7 << "3,5" << "3,5 фунт. - 1,750 кг.";
    QTest::newRow("blanks echoed as typed") << 0 << "  10 " << "  10  фунт. - 4,059 кг.";
    QTest::newRow("sign and exponent echoed") << 3 << "+1e1" << "+1e1 фунт. - 5,000 кг.";
    QTest::newRow("lone separator") << 0 << "," << ", фунт. - 0,000 кг.";
    QTest::newRow("negative") << 1 << "-2" << "-2 фунт. - -0,907 кг.";
    QTest::newRow("four integer digits") << 1 << "10000" << "10000 фунт. - 4535,920 кг.";
    // Half of 3000000 is 1500000, large enough for the exponent form, while the four-digit result
    // above stays in plain digits.
    QTest::newRow("power of ten") << 3 << "3000000" << "3000000 фунт. - 1,5E006 кг.";
}

void TestWeightcaseWindow::convert()
{
    QFETCH(int, country);
    QFETCH(QString, pounds);
    QFETCH(QString, label);
    pickCountry(country);
    typePounds(pounds);
    pressButton();
    auto *result = control<QLabel>("Label4");
    QCOMPARE(result->text(), label);
    QCOMPARE(result->textFormat(), Qt::PlainText);
    // The label grows with its text instead of cutting it.
    QVERIFY(result->width() >= result->sizeHint().width());
}

void TestWeightcaseWindow::halfPoundCountriesAgree()
{
    typePounds(QStringLiteral("7,25"));
    QStringList labels;
    // Typed once, 7,25 stays in the field while the country changes. Half of it is 3,625, exact at
    // three decimals, so rounding plays no part; 6 is left out because Italy has a smaller factor.
    for (int country : {3, 4, 5, 7}) {
        pickCountry(country);
        pressButton();
        labels << control<QLabel>("Label4")->text();
    }
    for (const QString &label : labels)
        QCOMPARE(label, QStringLiteral("7,25 фунт. - 3,625 кг."));
}

void TestWeightcaseWindow::errorKeepsLabel_data()
{
    QTest::addColumn<QString>("pounds");
    QTest::addColumn<QString>("report");

    QTest::newRow("empty") << "" << "'' is not a valid floating point value.";
    QTest::newRow("point under a comma locale") << "1.5" << "'1.5' is not a valid floating point value.";
    QTest::newRow("Kazakh word") << "он қадақ" << "'он қадақ' is not a valid floating point value.";
    QTest::newRow("markup") << "<b>2</b>" << "'<b>2</b>' is not a valid floating point value.";
    // 1E400 is well formed but beyond a double, whose limit is about 1.8E308, so its report
    // differs from the one for malformed text.
    QTest::newRow("overflow") << "1E400" << "Floating point overflow.";
}

void TestWeightcaseWindow::errorKeepsLabel()
{
    QFETCH(QString, pounds);
    QFETCH(QString, report);
    // A first good conversion puts text in the label; with an empty one, keeping the text and
    // clearing it would look the same.
    typePounds(QStringLiteral("10"));
    pressButton();
    auto *result = control<QLabel>("Label4");
    const QString before = result->text();
    QCOMPARE(before, QStringLiteral("10 фунт. - 4,059 кг."));

    typePounds(pounds);
    ModalCatcher catcher;
    pressButton();
    QTRY_COMPARE(catcher.boxes().size(), 1);
    QCOMPARE(catcher.boxes().at(0).text, report);
    QCOMPARE(catcher.boxes().at(0).icon, QMessageBox::Critical);
    QCOMPARE(result->text(), before);

    // The window goes on working after the report.
    typePounds(QStringLiteral("20"));
    pressButton();
    QCOMPARE(result->text(), QStringLiteral("20 фунт. - 8,118 кг."));
}

// The button's signal, emitted without a mouse event, reaches the handler
// with no event dispatch around it: only the handler's own guard can catch
// the conversion error there, report it and let the window go on.
void TestWeightcaseWindow::errorStopsAtTheHandler()
{
    auto *button = control<QPushButton>("Button1");
    auto *result = control<QLabel>("Label4");
    typePounds(QStringLiteral("қадақ"));
    ModalCatcher catcher;
    QVERIFY_THROWS_NO_EXCEPTION(button->click());
    QTRY_COMPARE(catcher.texts(), QStringList{QStringLiteral("'қадақ' is not a valid floating point value.")});
    // No conversion has succeeded in this new window yet, so the label is still empty.
    QCOMPARE(result->text(), QString());

    typePounds(QStringLiteral("2"));
    QVERIFY_THROWS_NO_EXCEPTION(button->click());
    QCOMPARE(result->text(), QStringLiteral("2 фунт. - 0,812 кг."));
}

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    TestWeightcaseWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_weightcase_window.moc"
