// The crossword window driven as a student drives it: clicks into cells, key
// presses that move the focus down a word, the check that freezes right words
// and wipes wrong ones.
#include "examples/crossword/LetterCell.h"
#include "examples/crossword/CrosswordWindow.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using crossword::LetterCell;

namespace {

// Column and cell tops of the five words, as the puzzle is drawn.
struct WordPlace
{
    // The number in the cell's object name, TntEdit1 and so on; the word's other cells follow it
    // without a gap, downwards.
    int firstCell;
    int column;
    QList<int> tops;
};
// The numbers run 1-6, 7-10, 11-14, 15-19 and 20-24, 24 cells in all. Columns are 24 pixels apart
// and cells 25 wide, so neighbours overlap by one pixel. Each list of tops contains 120: that is
// the row where the key cells stand.
const QList<WordPlace> wordPlaces = {
    {1, 56, {72, 96, 120, 144, 168, 192}},
    {7, 80, {96, 120, 144, 168}},
    {11, 104, {48, 72, 96, 120}},
    {15, 128, {120, 144, 168, 192, 216}},
    {20, 152, {72, 96, 120, 144, 168}},
};

QStringList letters(const char *spaced)
{
    // Splits at single spaces, so "м е" gives two entries, one for each cell. Two spaces in a row
    // would give an empty entry, which fillWord() passes over with Enter.
    return QString::fromUtf8(spaced).split(u' ');
}

// White marks an open cell, sky blue a cell of a solved word, and aqua the solved word's cell in
// the key row.
const QColor white(255, 255, 255);
const QColor skyBlue(166, 202, 240);
const QColor aqua(0, 255, 255);

// A fresh crossword window, shown and active, with helpers that act as the
// student does: on the widget that has the keyboard focus.
class Crossword
{
public:
    Crossword() { form.show(); }

    // type() and press() send to the focus widget, which is null until the window is active, so a
    // test that uses the keyboard must wait for this first.
    bool ready() { return QTest::qWaitForWindowActive(&form); }

    LetterCell *cell(int number) const
    {
        return form.findChild<LetterCell *>(QStringLiteral("TntEdit%1").arg(number));
    }
    QPushButton *button() const { return form.findChild<QPushButton *>(QStringLiteral("TntButton1")); }

    // A click at the right of the cell: it gets the focus by mouse, so its
    // letter is not selected.
    void clickCell(int number) const
    {
        QTest::mouseClick(cell(number), Qt::LeftButton, {}, QPoint(20, 12));
    }

    // Each character is one key press on the focused widget, as a keyboard
    // layout sends it: the character's text with the layout's key code.
    static void type(const QString &text, Qt::Key code = Qt::Key_unknown)
    {
        // The focus widget is looked up again for each character, because a cell may pass the
        // focus on after its key; "ме" typed into cell 7 thus lands in cells 7 and 8.
        for (const QChar ch : text) {
            // Key_unknown is the signal to derive the code from the upper-case character, which
            // matches Qt's codes for Latin letters: "a" gives 0x41, Qt::Key_A. It therefore cannot
            // be sent as a code through this method.
            const Qt::Key key = code == Qt::Key_unknown ? Qt::Key(ch.toUpper().unicode()) : code;
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(ch), Qt::NoModifier);
        }
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    static QString focusName()
    {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // Types a word from its top cell down, the focus moving by itself; an
    // empty letter is left out with Enter.
    void fillWord(int firstCell, const QStringList &word) const
    {
        // The click leaves a letter in the top cell unselected, and a full cell then refuses the
        // new one, so the word should start in an empty cell.
        clickCell(firstCell);
        // Nothing here selects the next cell: letter i reaches cell firstCell + i only because the
        // window moves the focus. In the word's last cell the focus stays, so a word must not be
        // longer than its column.
        for (const QString &letter : word) {
            if (letter.isEmpty())
                press(Qt::Key_Return);
            else
                type(letter);
        }
    }

    void check() const { QTest::mouseClick(button(), Qt::LeftButton); }

    // The colour the student sees in the cell, away from its letter.
    QColor shownColour(int number) const { return cell(number)->grab().toImage().pixelColor(19, 4); }

    // Each Crossword has its own window, destroyed with it, so letters and solved words don't
    // carry over to the next test or data row.
    crossword::CrosswordWindow form;
};

} // namespace

// The data-driven tests get their rows from the function of the same name ending in _data, and
// each row builds a new Crossword. Tests that send keys or clicks verify ready() first; those that
// only read geometry or accessible names do without it.
class TestCrosswordWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowAndControls();
    void cellsStandAtTheirPlaces();
    void accessibleNames_data();
    void accessibleNames();
    void tabOrder();
    void keyMovesFocus_data();
    void keyMovesFocus();
    void arrivingCellHasItsLetterSelected();
    void kazakhLettersLandAsTyped_data();
    void kazakhLettersLandAsTyped();
    void inputMethodLetterMovesOn();
    void check_data();
    void check();
    void checkWithAllCellsEmpty();
    void wordsAreIndependent();
    void solvedWordStaysSolved();
    void typingIntoSolvedWord();
};

void TestCrosswordWindow::windowAndControls()
{
    Crossword w;
    QVERIFY(w.ready());
    QCOMPARE(w.form.windowTitle(), QStringLiteral("     Кроссворд"));
    QCOMPARE(w.form.size(), QSize(455, 269));
    // pixelSize() is -1 for a font set in points, so this also proves that the size does not
    // depend on the screen's resolution.
    QCOMPARE(w.form.font().pixelSize(), 11);

    auto *hidden = w.form.findChild<QLabel *>(QStringLiteral("TntLabel1"));
    QVERIFY(hidden);
    // The four letters must stay in this order, lower before upper: word five is built from such a
    // text, as tst_words.cpp shows.
    QCOMPARE(hidden->text(), QStringLiteral("қҚғҒ"));
    QVERIFY(!hidden->isVisible());

    // Each number stands 8 pixels right of its word's column and 16 above its first cell: word 1
    // starts at 56, 72, so its label is at 64, 56.
    const struct { const char *name; const char *text; QPoint place; } numbers[] = {
        {"TntLabel2", "1", {64, 56}}, {"TntLabel3", "2", {88, 80}}, {"TntLabel4", "3", {112, 32}},
        {"TntLabel5", "4", {136, 104}}, {"TntLabel6", "5", {160, 56}},
    };
    for (const auto &number : numbers) {
        auto *label = w.form.findChild<QLabel *>(QString::fromLatin1(number.name));
        QVERIFY2(label, number.name);
        QCOMPARE(label->text(), QString::fromLatin1(number.text));
        QCOMPARE(label->pos(), number.place);
        QVERIFY(label->isVisible());
    }

    auto *memo = w.form.findChild<QPlainTextEdit *>(QStringLiteral("TntMemo1"));
    QVERIFY(memo);
    QCOMPARE(memo->geometry(), QRect(200, 48, 241, 193));
    QCOMPARE(memo->font().pixelSize(), 12);
    QVERIFY(!memo->isReadOnly());
    const QStringList clues = {
        QStringLiteral("1. Делфиді іске қосқан кезде қандай терезесі "),
        QStringLiteral("ашылады?"),
        QString(),
        QStringLiteral("2. Басты мәзір"),
        QString(),
        QStringLiteral("3. Делфи немен жұмыс істейді?"),
        QString(),
        QStringLiteral("4. Делфи ортасында кезесетін бірінші нысан?"),
        QString(),
        QStringLiteral("5. Тышқанды шерту, перненің бысылуы, "),
        QStringLiteral("форманын ашылу т.б. - осылардың жалпы "),
        QStringLiteral("атауы?"),
    };
    // toPlainText() breaks only at real line ends, not where the memo wraps, so the twelve
    // entries, with their blank lines and trailing spaces, must match exactly.
    QCOMPARE(memo->toPlainText().split(u'\n'), clues);

    QCOMPARE(w.button()->text(), QStringLiteral("Тексеру"));
    QCOMPARE(w.button()->geometry(), QRect(16, 232, 75, 25));
    // In a dialog Enter presses the default button, while here Enter has to move the focus from
    // cell to cell.
    QVERIFY(!w.button()->isDefault());
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit1"));
}

void TestCrosswordWindow::cellsStandAtTheirPlaces()
{
    Crossword w;
    int count = 0;
    for (const WordPlace &word : wordPlaces) {
        for (int i = 0; i < word.tops.size(); ++i) {
            LetterCell *cell = w.cell(word.firstCell + i);
            QVERIFY(cell);
            QCOMPARE(cell->geometry(), QRect(word.column, word.tops.at(i), 25, 25));
            QCOMPARE(cell->maxLength(), 1);
            QCOMPARE(cell->font().pixelSize(), 13);
            QVERIFY(!cell->isReadOnly());
            QVERIFY(cell->text().isEmpty());
            ++count;
        }
    }
    QCOMPARE(count, 24);
    QCOMPARE(w.form.findChildren<LetterCell *>().size(), 24);
}

void TestCrosswordWindow::accessibleNames_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::newRow("top of word 1") << 1 << QStringLiteral("1-сөз, 1-әріп");
    QTest::newRow("key cell of word 1") << 3 << QStringLiteral("1-сөз, 3-әріп");
    QTest::newRow("last of word 1") << 6 << QStringLiteral("1-сөз, 6-әріп");
    QTest::newRow("top of word 2") << 7 << QStringLiteral("2-сөз, 1-әріп");
    QTest::newRow("last of word 3") << 14 << QStringLiteral("3-сөз, 4-әріп");
    QTest::newRow("top of word 4") << 15 << QStringLiteral("4-сөз, 1-әріп");
    QTest::newRow("last of word 5") << 24 << QStringLiteral("5-сөз, 5-әріп");
}

void TestCrosswordWindow::accessibleNames()
{
    QFETCH(int, cell);
    QFETCH(QString, name);
    Crossword w;
    QCOMPARE(w.cell(cell)->accessibleName(), name);
}

void TestCrosswordWindow::tabOrder()
{
    Crossword w;
    QVERIFY(w.ready());
    w.clickCell(1);
    QStringList visited;
    // From cell 1, 23 steps reach cells 2 to 24, and two more reach the button and the memo.
    // Unlike a typed letter, Tab does not stop at the end of a word.
    for (int i = 0; i < 25; ++i) {
        Crossword::press(Qt::Key_Tab);
        visited << Crossword::focusName();
    }
    QStringList expected;
    for (int number = 2; number <= 24; ++number)
        expected << QStringLiteral("TntEdit%1").arg(number);
    expected << QStringLiteral("TntButton1") << QStringLiteral("TntMemo1");
    QCOMPARE(visited, expected);
}

void TestCrosswordWindow::keyMovesFocus_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("before");  // the cell's letter before the key
    // 0 means that the row types its text; any other value is a key to press instead.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");    // what the key types; empty: the key's own
    QTest::addColumn<QString>("focus");   // where the focus is afterwards
    QTest::addColumn<QString>("after");   // the cell's letter afterwards

    const QString none;
    QTest::newRow("letter fills an empty cell") << 1 << none << 0 << QStringLiteral("м") << "TntEdit2" << QStringLiteral("м");
    QTest::newRow("upper-case letter") << 7 << none << 0 << QStringLiteral("М") << "TntEdit8" << QStringLiteral("М");
    QTest::newRow("digit") << 11 << none << 0 << QStringLiteral("7") << "TntEdit12" << QStringLiteral("7");
    QTest::newRow("space") << 16 << none << 0 << QStringLiteral(" ") << "TntEdit17" << QStringLiteral(" ");
    QTest::newRow("Kazakh letter") << 21 << none << 0 << QStringLiteral("қ") << "TntEdit22" << QStringLiteral("қ");
    // The cell holds one character at most and its letter is not selected, so the new one has no
    // room; the focus moves all the same.
    QTest::newRow("full cell keeps its letter but moves on")
        << 2 << QStringLiteral("о") << 0 << QStringLiteral("х") << "TntEdit3" << QStringLiteral("о");
    // The click lies to the right of the letter, so the cursor is behind it and Backspace removes
    // it.
    QTest::newRow("Backspace deletes and moves on")
        << 8 << QStringLiteral("е") << int(Qt::Key_Backspace) << none << "TntEdit9" << none;
    QTest::newRow("Backspace in an empty cell") << 20 << none << int(Qt::Key_Backspace) << none << "TntEdit21" << none;
    QTest::newRow("Enter") << 9 << QStringLiteral("н") << int(Qt::Key_Return) << none << "TntEdit10" << QStringLiteral("н");
    QTest::newRow("keypad Enter") << 13 << none << int(Qt::Key_Enter) << none << "TntEdit14" << none;
    QTest::newRow("Esc") << 12 << QStringLiteral("й") << int(Qt::Key_Escape) << none << "TntEdit13" << QStringLiteral("й");
    QTest::newRow("Tab follows the tab order") << 6 << none << int(Qt::Key_Tab) << none << "TntEdit7" << none;
    QTest::newRow("Tab from the last cell") << 24 << none << int(Qt::Key_Tab) << none << "TntButton1" << none;
    QTest::newRow("Delete is no character key") << 4 << none << int(Qt::Key_Delete) << none << "TntEdit4" << none;
    QTest::newRow("arrow is no character key") << 15 << none << int(Qt::Key_Down) << none << "TntEdit15" << none;
    QTest::newRow("F2 is no character key") << 17 << none << int(Qt::Key_F2) << none << "TntEdit17" << none;
    // The last cells of the five words: 15 + 5 - 1 = 19 for word 4. There the letter still lands,
    // but the focus has nowhere to go in the word; only Tab leads on to the next one.
    for (const int last : {6, 10, 14, 19, 24}) {
        const QString name = QStringLiteral("TntEdit%1").arg(last);
        QTest::addRow("letter in last cell %d", last) << last << none << 0 << QStringLiteral("а") << name << QStringLiteral("а");
        QTest::addRow("Enter in last cell %d", last) << last << none << int(Qt::Key_Return) << none << name << none;
    }
}

void TestCrosswordWindow::keyMovesFocus()
{
    QFETCH(int, cell);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    QFETCH(QString, after);

    Crossword w;
    QVERIFY(w.ready());
    if (!before.isEmpty()) {
        w.clickCell(cell);
        Crossword::type(before);
    }
    // Typing the earlier letter has moved the focus on, so the cell is clicked again. The mouse
    // also leaves that letter unselected.
    w.clickCell(cell);
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit%1").arg(cell));
    QVERIFY(!w.cell(cell)->hasSelectedText());
    if (key == 0)
        Crossword::type(text);
    else
        Crossword::press(Qt::Key(key));
    QCOMPARE(Crossword::focusName(), focus);
    QCOMPARE(w.cell(cell)->text(), after);
}

void TestCrosswordWindow::arrivingCellHasItsLetterSelected()
{
    Crossword w;
    QVERIFY(w.ready());
    w.fillWord(1, letters("м о"));
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit3"));

    // Back to the top by mouse: the next key moves on and the letter waiting
    // in the second cell is selected, so the following key replaces it.
    w.clickCell(1);
    // Esc moves the focus without touching the letter in cell 1, which is compared below.
    Crossword::press(Qt::Key_Escape);
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit2"));
    QCOMPARE(w.cell(2)->selectedText(), QStringLiteral("о"));
    // The capital differs from the letter already there, so a replacement can be told from a full
    // cell that refused the key.
    Crossword::type(QStringLiteral("О"));
    QCOMPARE(w.cell(2)->text(), QStringLiteral("О"));
    QCOMPARE(w.cell(1)->text(), QStringLiteral("м"));
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit3"));

    // Arriving by Tab selects the letter as well.
    w.clickCell(1);
    Crossword::press(Qt::Key_Tab);
    QCOMPARE(w.cell(2)->selectedText(), QStringLiteral("О"));
}

void TestCrosswordWindow::kazakhLettersLandAsTyped_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("code"); // the key code a layout reports with it
    const QString kazakh = QStringLiteral("әғқңөұүһіӘҒҚҢӨҰҮҺІ");
    for (const QChar letter : kazakh) {
        // Code 0 lets type() derive the key code from the letter. Eighteen letters with three
        // codes each make 54 rows.
        QTest::addRow("%s with its own code", QString(letter).toUtf8().constData()) << QString(letter) << 0;
        // A Kazakh layout laid over a Latin keyboard reports the digit key.
        QTest::addRow("%s on a digit key", QString(letter).toUtf8().constData()) << QString(letter) << int(Qt::Key_2);
        QTest::addRow("%s with an unknown code", QString(letter).toUtf8().constData())
            << QString(letter) << int(Qt::Key_unknown);
    }
}

void TestCrosswordWindow::kazakhLettersLandAsTyped()
{
    QFETCH(QString, letter);
    QFETCH(int, code);
    Crossword w;
    QVERIFY(w.ready());
    w.clickCell(21);
    if (code == int(Qt::Key_unknown)) {
        // type() reads Key_unknown as a request to derive a code, so this event is built by hand.
        // The press alone carries the text, so no release is sent.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    } else {
        Crossword::type(letter, code == 0 ? Qt::Key_unknown : Qt::Key(code));
    }
    QCOMPARE(w.cell(21)->text(), letter);
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit22"));
}

void TestCrosswordWindow::inputMethodLetterMovesOn()
{
    Crossword w;
    QVERIFY(w.ready());
    // Cell 23 is the last but one of word 5, so the focus has a cell to move to.
    w.clickCell(23);
    // A letter still being composed stays put; the committed one lands and moves on.
    QInputMethodEvent composing(QStringLiteral("ғ"), {});
    QApplication::sendEvent(w.cell(23), &composing);
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit23"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ғ"));
    QApplication::sendEvent(w.cell(23), &commit);
    QCOMPARE(w.cell(23)->text(), QStringLiteral("ғ"));
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit24"));
}

void TestCrosswordWindow::check_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("right");

    QTest::newRow("word 1 lower case") << 1 << letters("м о д у л ь") << true;
    QTest::newRow("word 1 first letter upper") << 1 << letters("М о д у л ь") << true;
    QTest::newRow("word 2 upper case") << 2 << letters("М Е Н Ю") << true;
    QTest::newRow("word 3 mixed case") << 3 << letters("ф А й Л") << true;
    QTest::newRow("word 4 mixed case") << 4 << letters("Ф о Р м А") << true;
    QTest::newRow("word 5 lower case") << 5 << letters("о қ и ғ а") << true;
    QTest::newRow("word 5 upper case") << 5 << letters("О Қ И Ғ А") << true;
    QTest::newRow("word 5 mixed case") << 5 << letters("о Қ и ғ А") << true;
    QTest::newRow("word 5 with Russian к and г") << 5 << letters("о к и г а") << false;
    // The second letter only looks right: a Latin o is another character than the Cyrillic one.
    QTest::newRow("word 1 with Latin o") << 1 << letters("м o д у л ь") << false;
    // The two letters typed are correct, yet they are wiped too, because a word is judged as a
    // whole.
    QTest::newRow("word 2 half filled") << 2 << QStringList{QStringLiteral("м"), QStringLiteral("е"), QString(), QString()}
                                        << false;
    QTest::newRow("word 3 last letter wrong") << 3 << letters("ф а й м") << false;
    QTest::newRow("word 4 other word's letters") << 4 << letters("м е н ю а") << false;
}

void TestCrosswordWindow::check()
{
    QFETCH(int, word);
    QFETCH(QStringList, typed);
    QFETCH(bool, right);

    Crossword w;
    QVERIFY(w.ready());
    const WordPlace &place = wordPlaces.at(word - 1);
    w.fillWord(place.firstCell, typed);
    w.check();

    // The cells whose top is 120, one for each word: 1 + 2 = 3, 7 + 1 = 8, 11 + 3 = 14, 15 + 0 =
    // 15, 20 + 2 = 22.
    const int keyCell[] = {3, 8, 14, 15, 22};
    for (int i = 0; i < place.tops.size(); ++i) {
        const int number = place.firstCell + i;
        LetterCell *cell = w.cell(number);
        if (right) {
            // The letters stay in the case in which they were typed. typed.at(i) is in range
            // because the rows marked right fill the whole word.
            QCOMPARE(cell->text(), typed.at(i));
            QVERIFY(cell->isReadOnly());
            QCOMPARE(w.shownColour(number), number == keyCell[word - 1] ? aqua : skyBlue);
        } else {
            QVERIFY(cell->text().isEmpty());
            QVERIFY(!cell->isReadOnly());
            QCOMPARE(w.shownColour(number), white);
        }
    }
}

void TestCrosswordWindow::checkWithAllCellsEmpty()
{
    Crossword w;
    QVERIFY(w.ready());
    w.check();
    for (int number = 1; number <= 24; ++number) {
        QVERIFY(w.cell(number)->text().isEmpty());
        QVERIFY(!w.cell(number)->isReadOnly());
        QCOMPARE(w.shownColour(number), white);
    }
}

void TestCrosswordWindow::wordsAreIndependent()
{
    Crossword w;
    QVERIFY(w.ready());
    w.fillWord(1, letters("м о д у л ь"));
    // Words 2 and 3 are left unfinished and word 4 untouched, while 1 and 5 are right, so one
    // check meets the three cases.
    w.fillWord(7, letters("м е"));
    w.fillWord(11, letters("ф а й"));
    w.fillWord(20, letters("О Қ И Ғ А"));
    w.check();

    for (int number : {1, 2, 3, 4, 5, 6, 20, 21, 22, 23, 24})
        QVERIFY2(w.cell(number)->isReadOnly(), qPrintable(QString::number(number)));
    QCOMPARE(w.cell(1)->text() + w.cell(6)->text(), QStringLiteral("мь"));
    for (int number = 7; number <= 19; ++number) {
        QVERIFY2(w.cell(number)->text().isEmpty(), qPrintable(QString::number(number)));
        QVERIFY(!w.cell(number)->isReadOnly());
    }
}

void TestCrosswordWindow::solvedWordStaysSolved()
{
    Crossword w;
    QVERIFY(w.ready());
    w.fillWord(15, letters("ф о р м а"));
    w.check();
    w.check();
    // The last letter is ы instead of ь, so word 1 is wiped; solved word 4 must not be affected by
    // that, nor by the second check above.
    w.fillWord(1, letters("м о д у л ы"));
    w.check();
    for (int number = 15; number <= 19; ++number) {
        QVERIFY(w.cell(number)->isReadOnly());
        QCOMPARE(w.shownColour(number), number == 15 ? aqua : skyBlue);
    }
    QCOMPARE(w.cell(15)->text() + w.cell(19)->text(), QStringLiteral("фа"));
    QVERIFY(w.cell(1)->text().isEmpty());
    QVERIFY(!w.cell(1)->isReadOnly());
}

void TestCrosswordWindow::typingIntoSolvedWord()
{
    Crossword w;
    QVERIFY(w.ready());
    w.fillWord(7, letters("м е н ю"));
    w.check();

    // By mouse the letter is not selected; by the moving focus it is. Neither
    // way a key changes a letter, yet every key still moves the focus on.
    w.clickCell(7);
    Crossword::type(QStringLiteral("х"));
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit8"));
    QCOMPARE(w.cell(8)->selectedText(), QStringLiteral("е"));
    // Backspace would clear the selected letter in an open cell; in a solved one it only moves the
    // focus.
    Crossword::press(Qt::Key_Backspace);
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit9"));
    Crossword::type(QStringLiteral("х"));
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit10"));
    Crossword::type(QStringLiteral("х"));
    QCOMPARE(Crossword::focusName(), QStringLiteral("TntEdit10"));

    QStringList shown;
    for (int number = 7; number <= 10; ++number)
        shown << w.cell(number)->text();
    QCOMPARE(shown, letters("м е н ю"));
}

// The macro supplies a main() with a QApplication, which widgets need.
QTEST_MAIN(TestCrosswordWindow)
#include "tst_window.moc"
