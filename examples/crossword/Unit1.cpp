/*
 * Builds the crossword window and runs the play in it: typing, moving down a word, checking. The
 * constructor lays out the cells from the Words table, sets the tab order and connects the
 * signals. A character key acts in its cell first; the cell's keyPress signal then calls a handler
 * that passes the focus to the next cell of the word. The button compares each word's cells with
 * expectedLetters and either freezes and colours them or empties them. Cells are reached by number
 * through cell(), so its table must agree with the numbering in Words.
 */
#include "Unit1.h"

#include "Words.h"
#include "common/Window.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <array>
#include <utility>

namespace crossword {

namespace {

// A solved word's cells are sky blue; its cell in the key row is aqua, so the
// key word stands out once the words around it are found.
const QColor solvedColour(166, 202, 240);
const QColor keyColour(0, 255, 255);

// An empty entry leaves a blank line between clues. A long clue is split by hand over several
// entries, as clue 5 is over three.
const QStringList clueLines = {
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

// Only the corner is given, so adjustSize must fit the label to its text.
QLabel *numberLabel(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

// The cells are created first because the tab order and the handler table below copy their
// pointers; run earlier, both would get nulls. Every child has this window as its parent, which
// deletes it.
TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("     Кроссворд"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    common::setupWindow(this, common::Border::Tool, {455, 269});
    common::centreOnFirstShow(this);

    for (const Word &word : Words) {
        for (int index = 0; index < word.length; ++index) {
            const int number = word.firstCell + index;
            auto *edit = new LetterCell(this);
            // cell() returns a reference to the member pointer, so this assignment is what fills
            // TntEdit1 to TntEdit24.
            cell(number) = edit;
            edit->setObjectName(QStringLiteral("TntEdit%1").arg(number));
            // For word 1 at index 2 the top is 72 + 2 * 24 = 120, the key row, and its keyIndex is
            // 2 to match.
            edit->setGeometry(word.column, word.cellTop(index), CellSize, CellSize);
            edit->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 13));
            edit->setAccessibleName(cellAccessibleName(number));
        }
    }

    // Never shown, but word 5 is checked against this text, so the order lower, upper, lower,
    // upper must stay.
    TntLabel1 = new QLabel(QStringLiteral("қҚғҒ"), this);
    TntLabel1->setObjectName(QStringLiteral("TntLabel1"));
    TntLabel1->setGeometry(40, 32, 24, 13);
    TntLabel1->hide();

    // Each number stands 8 pixels right of its word's column and 16 above its top cell: word 1 at
    // (56, 72) gives (64, 56). The positions are written out, so a word moved in Words needs its
    // label moved here too.
    TntLabel2 = numberLabel(this, "TntLabel2", QStringLiteral("1"), 64, 56);
    TntLabel3 = numberLabel(this, "TntLabel3", QStringLiteral("2"), 88, 80);
    TntLabel4 = numberLabel(this, "TntLabel4", QStringLiteral("3"), 112, 32);
    TntLabel5 = numberLabel(this, "TntLabel5", QStringLiteral("4"), 136, 104);
    TntLabel6 = numberLabel(this, "TntLabel6", QStringLiteral("5"), 160, 56);

    TntButton1 = new QPushButton(QStringLiteral("Тексеру"), this);
    TntButton1->setObjectName(QStringLiteral("TntButton1"));
    TntButton1->setGeometry(16, 232, 75, 25);

    TntMemo1 = new QPlainTextEdit(this);
    TntMemo1->setObjectName(QStringLiteral("TntMemo1"));
    TntMemo1->setGeometry(200, 48, 241, 193);
    TntMemo1->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 12));
    TntMemo1->setPlainText(clueLines.join(u'\n'));
    // Without this, Tab would type a tab character into the clue text instead of leaving the box.
    TntMemo1->setTabChangesFocus(true);
    // A plain memo: no scroll bars and a narrow margin, so the clue lines
    // have the box's whole width.
    TntMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TntMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TntMemo1->document()->setDocumentMargin(2);
    TntMemo1->setAccessibleName(QStringLiteral("Сұрақтар"));

    // Cells in number order, then the button, then the clue box.
    QWidget *previous = TntEdit1;
    for (int number = 2; number <= CellCount; ++number) {
        setTabOrder(previous, cell(number));
        previous = cell(number);
    }
    setTabOrder(previous, TntButton1);
    setTabOrder(TntButton1, TntMemo1);

    // 24 cells less the last cell of each of the five words (6, 10, 14, 19 and 24) leaves 19
    // entries.
    const std::array<std::pair<LetterCell *, void (TForm1::*)()>, 19> keyHandlers{{
        {TntEdit1, &TForm1::TntEdit1KeyPress},
        {TntEdit2, &TForm1::TntEdit2KeyPress},
        {TntEdit3, &TForm1::TntEdit3KeyPress},
        {TntEdit4, &TForm1::TntEdit4KeyPress},
        {TntEdit5, &TForm1::TntEdit5KeyPress},
        {TntEdit7, &TForm1::TntEdit7KeyPress},
        {TntEdit8, &TForm1::TntEdit8KeyPress},
        {TntEdit9, &TForm1::TntEdit9KeyPress},
        {TntEdit11, &TForm1::TntEdit11KeyPress},
        {TntEdit12, &TForm1::TntEdit12KeyPress},
        {TntEdit13, &TForm1::TntEdit13KeyPress},
        {TntEdit15, &TForm1::TntEdit15KeyPress},
        {TntEdit16, &TForm1::TntEdit16KeyPress},
        {TntEdit17, &TForm1::TntEdit17KeyPress},
        {TntEdit18, &TForm1::TntEdit18KeyPress},
        {TntEdit20, &TForm1::TntEdit20KeyPress},
        {TntEdit21, &TForm1::TntEdit21KeyPress},
        {TntEdit22, &TForm1::TntEdit22KeyPress},
        {TntEdit23, &TForm1::TntEdit23KeyPress},
    }};
    for (const auto &[edit, handler] : keyHandlers)
        connect(edit, &LetterCell::keyPress, this, handler);
    connect(TntButton1, &QPushButton::clicked, this, &TForm1::TntButton1Click);

    TntEdit1->setFocus();
}

TForm1::~TForm1() = default;

// The caller must keep number within 1 to 24, since it becomes the index 0 to 23 unchecked. The
// order of the table alone ties a number to its member.
LetterCell *&TForm1::cell(int number)
{
    static constexpr std::array<LetterCell *TForm1::*, CellCount> members{
        &TForm1::TntEdit1, &TForm1::TntEdit2, &TForm1::TntEdit3, &TForm1::TntEdit4, &TForm1::TntEdit5, &TForm1::TntEdit6,
        &TForm1::TntEdit7, &TForm1::TntEdit8, &TForm1::TntEdit9, &TForm1::TntEdit10, &TForm1::TntEdit11, &TForm1::TntEdit12,
        &TForm1::TntEdit13, &TForm1::TntEdit14, &TForm1::TntEdit15, &TForm1::TntEdit16, &TForm1::TntEdit17, &TForm1::TntEdit18,
        &TForm1::TntEdit19, &TForm1::TntEdit20, &TForm1::TntEdit21, &TForm1::TntEdit22, &TForm1::TntEdit23, &TForm1::TntEdit24,
    };
    return this->*members[size_t(number - 1)];
}

void TForm1::moveFocusTo(LetterCell *next)
{
    // As on arriving by Tab: the letter is selected so the next key replaces it.
    next->setFocus(Qt::TabFocusReason);
    // A cell holds one character at most, so with a letter in it and nothing selected the next key
    // would be refused.
    next->selectAll();
}

// Each handler names its successor, so the chain breaks after cells 6, 10, 14 and 19 and no key
// carries the focus into another word.
void TForm1::TntEdit1KeyPress() { moveFocusTo(TntEdit2); }
void TForm1::TntEdit2KeyPress() { moveFocusTo(TntEdit3); }
void TForm1::TntEdit3KeyPress() { moveFocusTo(TntEdit4); }
void TForm1::TntEdit4KeyPress() { moveFocusTo(TntEdit5); }
void TForm1::TntEdit5KeyPress() { moveFocusTo(TntEdit6); }
void TForm1::TntEdit7KeyPress() { moveFocusTo(TntEdit8); }
void TForm1::TntEdit8KeyPress() { moveFocusTo(TntEdit9); }
void TForm1::TntEdit9KeyPress() { moveFocusTo(TntEdit10); }
void TForm1::TntEdit11KeyPress() { moveFocusTo(TntEdit12); }
void TForm1::TntEdit12KeyPress() { moveFocusTo(TntEdit13); }
void TForm1::TntEdit13KeyPress() { moveFocusTo(TntEdit14); }
void TForm1::TntEdit15KeyPress() { moveFocusTo(TntEdit16); }
void TForm1::TntEdit16KeyPress() { moveFocusTo(TntEdit17); }
void TForm1::TntEdit17KeyPress() { moveFocusTo(TntEdit18); }
void TForm1::TntEdit18KeyPress() { moveFocusTo(TntEdit19); }
void TForm1::TntEdit20KeyPress() { moveFocusTo(TntEdit21); }
void TForm1::TntEdit21KeyPress() { moveFocusTo(TntEdit22); }
void TForm1::TntEdit22KeyPress() { moveFocusTo(TntEdit23); }
void TForm1::TntEdit23KeyPress() { moveFocusTo(TntEdit24); }

// Words share no cells, so wiping one leaves the others alone. A partly filled word counts as
// wrong and loses its letters too. A solved word passes again on later clicks, because its frozen
// cells keep their text.
void TForm1::TntButton1Click()
{
    const QString hiddenLetters = TntLabel1->text();
    for (const Word &word : Words) {
        QStringList texts;
        for (int number = word.firstCell; number <= word.lastCell(); ++number)
            texts.append(cell(number)->text());
        if (isRight(texts, expectedLetters(word, hiddenLetters))) {
            markSolved(word);
        } else {
            // clear() is not a key press, so no keyPress signal follows and the focus stays where
            // it is.
            for (int number = word.firstCell; number <= word.lastCell(); ++number)
                cell(number)->clear();
        }
    }
}

void TForm1::markSolved(const Word &word)
{
    for (int index = 0; index < word.length; ++index) {
        LetterCell *edit = cell(word.firstCell + index);
        // Typing no longer changes the cell, but it still emits keyPress, so the focus moves on
        // across a solved word.
        edit->setReadOnly(true);
        QPalette palette = edit->palette();
        // For word 3, with length 4 and keyIndex 3, cells 11 to 13 turn sky blue and cell 14 aqua.
        // Changing a copy of the cell's own palette keeps its other colours.
        palette.setColor(QPalette::Base, index == word.keyIndex ? keyColour : solvedColour);
        edit->setPalette(palette);
    }
}

} // namespace crossword
