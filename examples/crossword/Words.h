// The crossword's five words: where their cells stand, which letters they
// accept and how a word is judged. Free of widgets so the rules are tested
// on their own.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace crossword {

inline constexpr int CellCount = 24;
inline constexpr int CellSize = 25;   // every cell is a 25 × 25 square
inline constexpr int RowPitch = 24;   // neighbouring cells of a word share their border
inline constexpr int KeyRowTop = 120; // the row whose five cells spell the key word

// One letter a cell accepts, in its two cases.
struct Letter
{
    QString lower;
    QString upper;
};

struct Word
{
    int number;    // 1 to 5, as the clue box numbers the words
    int firstCell; // the word's top cell is TntEdit<firstCell>
    int length;
    int column;    // left of the word's cells
    int firstTop;  // top of the word's top cell
    int keyIndex;  // the word's cell in the key row, counted from 0 at the top
    const char *letters; // UTF-8, lower case; "?" where the hidden label supplies the letter

    int lastCell() const { return firstCell + length - 1; }
    int cellTop(int index) const { return firstTop + index * RowPitch; }
};

inline constexpr std::array<Word, 5> Words{{
    {1, 1, 6, 56, 72, 2, "модуль"},
    {2, 7, 4, 80, 96, 1, "меню"},
    {3, 11, 4, 104, 48, 3, "файл"},
    {4, 15, 5, 128, 120, 0, "форма"},
    {5, 20, 5, 152, 72, 2, "о?и?а"},
}};

// The letters a word takes, top to bottom. Word 5's қ/Қ and ғ/Ғ are read from
// hiddenLetters, the caption "қҚғҒ" of the window's hidden label (characters
// 1, 2 and 3, 4); every other letter is a constant in both cases.
QList<Letter> expectedLetters(const Word &word, const QString &hiddenLetters);

// True when each cell's whole text equals its letter in lower or in upper
// case. An empty cell never matches, whatever the letter.
bool isRight(const QStringList &cellTexts, const QList<Letter> &letters);

// The word a cell (1 to 24) belongs to and its letter's place in it (from 1).
struct CellPlace
{
    int word;
    int letter;
};
CellPlace placeOfCell(int cell);

// What a screen reader says for a cell: "1-сөз, 3-әріп".
QString cellAccessibleName(int cell);

} // namespace crossword
