// The crossword window, built from its word table, and its handlers: the
// focus that follows the typing and the check of the five words.
#include "examples/crossword/CrosswordWindow.h"

#include "examples/crossword/Words.h"
#include "common/Button.h"
#include "common/Label.h"
#include "common/Memo.h"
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

// The entries are joined with line breaks, so each one is a line of the clue box and an empty
// QString gives the blank line between clues. A long clue is broken by hand: the first takes two
// entries and the fifth takes three.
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

} // namespace

// The cells must be created first: the tab order and the key handler table below read the TntEdit
// members, which the loop over Words fills. That table therefore has to cover each number from 1
// to CellCount, or a member would be left without its widget.
CrosswordWindow::CrosswordWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm1"));
    // Enter presses the push button that has the keyboard focus.
    common::pressButtonsOnEnter(this, nullptr);
    setWindowTitle(QStringLiteral("     Кроссворд"));
    setFont(common::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    common::setupWindow(this, common::Border::Tool, {455, 269});
    common::centreOnFirstShow(this);

    for (const Word &word : Words) {
        for (int index = 0; index < word.length; ++index) {
            // Numbers run on through a word from its first cell: with firstCell 7, index 2 gives
            // cell 9, stored in TntEdit9.
            const int number = word.firstCell + index;
            auto *edit = new LetterCell(this);
            // cell() returns a reference to the member pointer, so this assignment sets the
            // TntEdit member itself.
            cell(number) = edit;
            edit->setObjectName(QStringLiteral("TntEdit%1").arg(number));
            // The column is the same for the whole word and only the top changes with the index,
            // so each word runs downwards.
            edit->setGeometry(word.column, word.cellTop(index), CellSize, CellSize);
            edit->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 13));
            edit->setAccessibleName(cellAccessibleName(number));
        }
    }

    // Never seen, but not decoration: the check reads this text back and hands it to
    // expectedLetters, so changing it changes which answers are accepted.
    TntLabel1 = common::makeLabel(this, QStringLiteral("TntLabel1"), QStringLiteral("қҚғҒ"), {40, 32},
                                  {.autoSize = false});
    TntLabel1->resize(24, 13);
    TntLabel1->hide();

    TntLabel2 = common::makeLabel(this, QStringLiteral("TntLabel2"), QStringLiteral("1"), {64, 56});
    TntLabel3 = common::makeLabel(this, QStringLiteral("TntLabel3"), QStringLiteral("2"), {88, 80});
    TntLabel4 = common::makeLabel(this, QStringLiteral("TntLabel4"), QStringLiteral("3"), {112, 32});
    TntLabel5 = common::makeLabel(this, QStringLiteral("TntLabel5"), QStringLiteral("4"), {136, 104});
    TntLabel6 = common::makeLabel(this, QStringLiteral("TntLabel6"), QStringLiteral("5"), {160, 56});

    TntButton1 = common::makeButton(this, QStringLiteral("TntButton1"), QStringLiteral("Тексеру"), {16, 232, 75, 25});

    // The clues can be typed in, so pasting goes through the guarded memo.
    TntMemo1 = new common::Memo(this);
    TntMemo1->setObjectName(QStringLiteral("TntMemo1"));
    TntMemo1->setGeometry(200, 48, 241, 193);
    TntMemo1->setFont(common::pixelFont(QStringLiteral("Times New Roman"), 12));
    // Joining with '\n' puts each entry of clueLines in its own paragraph, so the breaks between
    // them stay where the list has them.
    TntMemo1->setPlainText(clueLines.join(u'\n'));
    // A plain memo: no scroll bars and a narrow margin, so the clue lines
    // have the box's whole width.
    TntMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TntMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TntMemo1->document()->setDocumentMargin(2);
    TntMemo1->setAccessibleName(QStringLiteral("Сұрақтар"));

    // Cells in number order, then the button, then the clue box.
    QWidget *previous = TntEdit1;
    // Starts at 2 because cell 1 is already the starting point in previous. Each pass links one
    // cell to the one before it, and previous ends as the last cell, which the button then
    // follows.
    for (int number = 2; number <= CellCount; ++number) {
        setTabOrder(previous, cell(number));
        previous = cell(number);
    }
    setTabOrder(previous, TntButton1);
    setTabOrder(TntButton1, TntMemo1);

    // Cells 6, 10, 14, 19 and 24 are left out on purpose: they end their words, so typing there
    // does not carry the focus into the next word. The array size is part of the type and must be
    // changed together with the rows, as missing rows would become null pairs.
    const std::array<std::pair<LetterCell *, void (CrosswordWindow::*)()>, 19> keyHandlers{{
        {TntEdit1, &CrosswordWindow::TntEdit1KeyPress},
        {TntEdit2, &CrosswordWindow::TntEdit2KeyPress},
        {TntEdit3, &CrosswordWindow::TntEdit3KeyPress},
        {TntEdit4, &CrosswordWindow::TntEdit4KeyPress},
        {TntEdit5, &CrosswordWindow::TntEdit5KeyPress},
        {TntEdit7, &CrosswordWindow::TntEdit7KeyPress},
        {TntEdit8, &CrosswordWindow::TntEdit8KeyPress},
        {TntEdit9, &CrosswordWindow::TntEdit9KeyPress},
        {TntEdit11, &CrosswordWindow::TntEdit11KeyPress},
        {TntEdit12, &CrosswordWindow::TntEdit12KeyPress},
        {TntEdit13, &CrosswordWindow::TntEdit13KeyPress},
        {TntEdit15, &CrosswordWindow::TntEdit15KeyPress},
        {TntEdit16, &CrosswordWindow::TntEdit16KeyPress},
        {TntEdit17, &CrosswordWindow::TntEdit17KeyPress},
        {TntEdit18, &CrosswordWindow::TntEdit18KeyPress},
        {TntEdit20, &CrosswordWindow::TntEdit20KeyPress},
        {TntEdit21, &CrosswordWindow::TntEdit21KeyPress},
        {TntEdit22, &CrosswordWindow::TntEdit22KeyPress},
        {TntEdit23, &CrosswordWindow::TntEdit23KeyPress},
    }};
    for (const auto &[edit, handler] : keyHandlers)
        connect(edit, &LetterCell::keyPress, this, handler);
    connect(TntButton1, &QPushButton::clicked, this, &CrosswordWindow::TntButton1Click);

    TntEdit1->setFocus();
}

CrosswordWindow::~CrosswordWindow() = default;

// Turns a cell number into the matching TntEdit member, which lets loops work on members that are
// declared one by one. The number must lie between 1 and CellCount, since the array access does
// not check it.
LetterCell *&CrosswordWindow::cell(int number)
{
    // The table holds pointers to members, not widgets, so one static copy serves any window. Its
    // order is the numbering: number 7 reads index 6, which is TntEdit7.
    static constexpr std::array<LetterCell *CrosswordWindow::*, CellCount> members{
        &CrosswordWindow::TntEdit1, &CrosswordWindow::TntEdit2, &CrosswordWindow::TntEdit3, &CrosswordWindow::TntEdit4, &CrosswordWindow::TntEdit5, &CrosswordWindow::TntEdit6,
        &CrosswordWindow::TntEdit7, &CrosswordWindow::TntEdit8, &CrosswordWindow::TntEdit9, &CrosswordWindow::TntEdit10, &CrosswordWindow::TntEdit11, &CrosswordWindow::TntEdit12,
        &CrosswordWindow::TntEdit13, &CrosswordWindow::TntEdit14, &CrosswordWindow::TntEdit15, &CrosswordWindow::TntEdit16, &CrosswordWindow::TntEdit17, &CrosswordWindow::TntEdit18,
        &CrosswordWindow::TntEdit19, &CrosswordWindow::TntEdit20, &CrosswordWindow::TntEdit21, &CrosswordWindow::TntEdit22, &CrosswordWindow::TntEdit23, &CrosswordWindow::TntEdit24,
    };
    return this->*members[size_t(number - 1)];
}

void CrosswordWindow::moveFocusTo(LetterCell *next)
{
    // As on arriving by Tab: the letter is selected so the next key replaces it.
    next->setFocus(Qt::TabFocusReason);
    next->selectAll();
}

// Each handler moves to the next cell of the same word, so a word can be typed without touching
// Tab or the mouse. The target is fixed and does not depend on what the cell holds.
void CrosswordWindow::TntEdit1KeyPress() { moveFocusTo(TntEdit2); }
void CrosswordWindow::TntEdit2KeyPress() { moveFocusTo(TntEdit3); }
void CrosswordWindow::TntEdit3KeyPress() { moveFocusTo(TntEdit4); }
void CrosswordWindow::TntEdit4KeyPress() { moveFocusTo(TntEdit5); }
void CrosswordWindow::TntEdit5KeyPress() { moveFocusTo(TntEdit6); }
// The first word ends at cell 6, which has no handler; this one starts the second word. The same
// gap follows cells 10, 14 and 19.
void CrosswordWindow::TntEdit7KeyPress() { moveFocusTo(TntEdit8); }
void CrosswordWindow::TntEdit8KeyPress() { moveFocusTo(TntEdit9); }
void CrosswordWindow::TntEdit9KeyPress() { moveFocusTo(TntEdit10); }
void CrosswordWindow::TntEdit11KeyPress() { moveFocusTo(TntEdit12); }
void CrosswordWindow::TntEdit12KeyPress() { moveFocusTo(TntEdit13); }
void CrosswordWindow::TntEdit13KeyPress() { moveFocusTo(TntEdit14); }
void CrosswordWindow::TntEdit15KeyPress() { moveFocusTo(TntEdit16); }
void CrosswordWindow::TntEdit16KeyPress() { moveFocusTo(TntEdit17); }
void CrosswordWindow::TntEdit17KeyPress() { moveFocusTo(TntEdit18); }
void CrosswordWindow::TntEdit18KeyPress() { moveFocusTo(TntEdit19); }
void CrosswordWindow::TntEdit20KeyPress() { moveFocusTo(TntEdit21); }
void CrosswordWindow::TntEdit21KeyPress() { moveFocusTo(TntEdit22); }
void CrosswordWindow::TntEdit22KeyPress() { moveFocusTo(TntEdit23); }
void CrosswordWindow::TntEdit23KeyPress() { moveFocusTo(TntEdit24); }

// Checks the words independently of each other, so one click can lock some and empty others. A
// word solved earlier is checked again, and since its cells are read-only it still holds the right
// letters and is simply marked once more.
void CrosswordWindow::TntButton1Click()
{
    const QString hiddenLetters = TntLabel1->text();
    for (const Word &word : Words) {
        QStringList texts;
        // lastCell() is included in the range, so texts gets one entry per cell in reading order,
        // with an empty string for a cell left blank.
        for (int number = word.firstCell; number <= word.lastCell(); ++number)
            texts.append(cell(number)->text());
        if (isRight(texts, expectedLetters(word, hiddenLetters))) {
            markSolved(word);
        } else {
            // A wrong word loses all its letters, including those that were right, so the check
            // does not reveal which cell was at fault.
            for (int number = word.firstCell; number <= word.lastCell(); ++number)
                cell(number)->clear();
        }
    }
}

// Locks the word's cells against typing and colours them. Read-only cells can still take the
// focus, so they stay in the tab order.
void CrosswordWindow::markSolved(const Word &word)
{
    for (int index = 0; index < word.length; ++index) {
        LetterCell *edit = cell(word.firstCell + index);
        edit->setReadOnly(true);
        // Each cell's own palette is copied, changed and set back, so only its background colour
        // differs afterwards.
        QPalette palette = edit->palette();
        // keyIndex counts from 0 within the word, not across the grid: in a word with firstCell 7,
        // a keyIndex of 2 would turn cell 9 aqua and the rest sky blue.
        palette.setColor(QPalette::Base, index == word.keyIndex ? keyColour : solvedColour);
        edit->setPalette(palette);
    }
}

} // namespace crossword
