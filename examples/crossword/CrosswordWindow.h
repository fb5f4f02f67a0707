// The crossword window: 24 letter cells in five vertical words, the clue box
// and the "Тексеру" button that freezes the right words and wipes the wrong ones.
#pragma once

#include "examples/crossword/LetterCell.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace crossword {

struct Word;

class CrosswordWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CrosswordWindow)

public:
    explicit CrosswordWindow(QWidget *parent = nullptr);
    ~CrosswordWindow() override;

private:
    // A key in a cell moves the focus down to the next cell of its word; the
    // last cell of each word has no such handler.
    void TntEdit1KeyPress();
    void TntEdit2KeyPress();
    void TntEdit3KeyPress();
    void TntEdit4KeyPress();
    void TntEdit5KeyPress();
    void TntEdit7KeyPress();
    void TntEdit8KeyPress();
    void TntEdit9KeyPress();
    void TntEdit11KeyPress();
    void TntEdit12KeyPress();
    void TntEdit13KeyPress();
    void TntEdit15KeyPress();
    void TntEdit16KeyPress();
    void TntEdit17KeyPress();
    void TntEdit18KeyPress();
    void TntEdit20KeyPress();
    void TntEdit21KeyPress();
    void TntEdit22KeyPress();
    void TntEdit23KeyPress();
    void TntButton1Click();

    // The cell TntEdit<number>, 1 to 24.
    LetterCell *&cell(int number);
    void moveFocusTo(LetterCell *next);
    void markSolved(const Word &word);

    LetterCell *TntEdit1 = nullptr;
    LetterCell *TntEdit2 = nullptr;
    LetterCell *TntEdit3 = nullptr;
    LetterCell *TntEdit4 = nullptr;
    LetterCell *TntEdit5 = nullptr;
    LetterCell *TntEdit6 = nullptr;
    LetterCell *TntEdit7 = nullptr;
    LetterCell *TntEdit8 = nullptr;
    LetterCell *TntEdit9 = nullptr;
    LetterCell *TntEdit10 = nullptr;
    LetterCell *TntEdit11 = nullptr;
    LetterCell *TntEdit12 = nullptr;
    LetterCell *TntEdit13 = nullptr;
    LetterCell *TntEdit14 = nullptr;
    LetterCell *TntEdit15 = nullptr;
    LetterCell *TntEdit16 = nullptr;
    LetterCell *TntEdit17 = nullptr;
    LetterCell *TntEdit18 = nullptr;
    LetterCell *TntEdit19 = nullptr;
    LetterCell *TntEdit20 = nullptr;
    LetterCell *TntEdit21 = nullptr;
    LetterCell *TntEdit22 = nullptr;
    LetterCell *TntEdit23 = nullptr;
    LetterCell *TntEdit24 = nullptr;
    QLabel *TntLabel1 = nullptr; // hidden: holds word 5's letters қ Қ ғ Ғ
    QLabel *TntLabel2 = nullptr;
    QLabel *TntLabel3 = nullptr;
    QLabel *TntLabel4 = nullptr;
    QLabel *TntLabel5 = nullptr;
    QLabel *TntLabel6 = nullptr;
    QPlainTextEdit *TntMemo1 = nullptr;
    QPushButton *TntButton1 = nullptr;
};

} // namespace crossword
