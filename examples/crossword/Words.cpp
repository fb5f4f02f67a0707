/*
 * Turns a word's letter pattern into the accepted letters, judges the typed cells against them and
 * names cells for screen readers. It keeps no state: everything comes from the arguments and the
 * Words table.
 */
#include "examples/crossword/Words.h"

namespace crossword {

QList<Letter> expectedLetters(const Word &word, const QString &hiddenLetters)
{
    const QString letters = QString::fromUtf8(word.letters);
    QList<Letter> result;
    int hiddenPair = 0;
    for (const QChar letter : letters) {
        // For "о?и?а" the first "?" takes characters 0 and 1 of hiddenLetters, the second 2 and 3.
        if (letter == u'?') {
            // The label holds the letters in lower/upper pairs: қ Қ, then ғ Ғ.
            result.append({hiddenLetters.mid(2 * hiddenPair, 1), hiddenLetters.mid(2 * hiddenPair + 1, 1)});
            ++hiddenPair;
        } else {
            result.append({QString(letter), QString(letter).toUpper()});
        }
    }
    return result;
}

bool isRight(const QStringList &cellTexts, const QList<Letter> &letters)
{
    if (cellTexts.size() != letters.size())
        return false;
    for (qsizetype i = 0; i < cellTexts.size(); ++i) {
        const QString &text = cellTexts.at(i);
        // The isEmpty test matters when hiddenLetters is too short: mid() then gives empty
        // strings, which an empty cell would equal.
        if (text.isEmpty() || (text != letters.at(i).lower && text != letters.at(i).upper))
            return false;
    }
    return true;
}

CellPlace placeOfCell(int cell)
{
    for (const Word &word : Words) {
        if (cell >= word.firstCell && cell <= word.lastCell())
            return {word.number, cell - word.firstCell + 1};
    }
    // No word holds this number.
    return {0, 0};
}

QString cellAccessibleName(int cell)
{
    const CellPlace place = placeOfCell(cell);
    return QStringLiteral("%1-сөз, %2-әріп").arg(place.word).arg(place.letter);
}

} // namespace crossword
