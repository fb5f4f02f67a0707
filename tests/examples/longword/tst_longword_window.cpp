// The longest-word window as a student uses it: the button holds the focus at
// start, the student clicks into the line, types and presses the button, and
// a plain message box shows the heading and the word.
#include "tests/support/ModalCatcher.h"
#include "examples/longword/LongWordWindow.h"

#include "common/Application.h"
#include "tests/support/WindowTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {
// Types text key by key; QTest::keyClicks takes Latin-1 letters only.
} // namespace

class TestLongwordWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void showsLongestWord_data();
    void showsLongestWord();

private:
    template<typename T>
    T *control(const char *name) const
    {
        return testsupport::control<T>(m_form.get(), name);
    }

    std::unique_ptr<longword::LongWordWindow> m_form;
};

void TestLongwordWindow::init()
{
    m_form = std::make_unique<longword::LongWordWindow>();
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestLongwordWindow::cleanup()
{
    m_form.reset();
}

void TestLongwordWindow::startState()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("      String типтті деректер "));
    QCOMPARE(control<QLabel>("TntLabel1")->text(), QStringLiteral("Жолдарды пробел арқылы  енгіз "));
    QCOMPARE(control<QPushButton>("TntButton1")->text(), QStringLiteral("Ең үлкен жол "));
    QVERIFY(control<QLineEdit>("TntEdit1")->text().isEmpty());
    QTRY_VERIFY(control<QPushButton>("TntButton1")->hasFocus());
    QTest::keyClick(m_form.get(), Qt::Key_Tab);
    QTRY_VERIFY(control<QLineEdit>("TntEdit1")->hasFocus());
}

void TestLongwordWindow::showsLongestWord_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");

    QTest::newRow("Kazakh words keep their letters") << "бұл өте ұзақ сөйлем" << "сөйлем";
    QTest::newRow("tie") << "қыз ұл" << "қыз";
    QTest::newRow("blanks around") << "  ақ   қара  " << "қара";
    QTest::newRow("single word") << "Ондаскор" << "Ондаскор";
    QTest::newRow("empty line") << "" << "";
    QTest::newRow("markup stays text") << "a <b>bold</b>" << "<b>bold</b>";
}

void TestLongwordWindow::showsLongestWord()
{
    QFETCH(QString, line);
    QFETCH(QString, word);
    auto *edit = control<QLineEdit>("TntEdit1");
    QTest::mouseClick(edit, Qt::LeftButton);
    testsupport::typeText(edit, line);
    QCOMPARE(edit->text(), line);

    ModalCatcher catcher;
    QTest::mouseClick(control<QPushButton>("TntButton1"), Qt::LeftButton);
    QTRY_COMPARE(catcher.boxes().size(), 1);
    QCOMPARE(catcher.boxes().at(0).text, QStringLiteral("Ең үлкен жол :\n") + word);
    QCOMPARE(catcher.boxes().at(0).icon, QMessageBox::NoIcon);
    // The box shows the word as typed, never as markup.
    QVERIFY(!Qt::mightBeRichText(catcher.boxes().at(0).text));
    QCOMPARE(edit->text(), line);
}

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    TestLongwordWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_longword_window.moc"
