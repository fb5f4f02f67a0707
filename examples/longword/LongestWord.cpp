// The search walks the line once, as the lesson's loop does: a blank closes
// the current word, and the line's end closes the last one.
#include "examples/longword/LongestWord.h"

#include <QTextBoundaryFinder>

namespace longword {

qsizetype characterCount(QStringView word)
{
    if (word.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word.data(), word.size());
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString longestWord(QStringView line)
{
    QStringView best;
    qsizetype bestLength = 0;
    const auto consider = [&](QStringView word) {
        const qsizetype length = characterCount(word);
        if (length > bestLength) {
            best = word;
            bestLength = length;
        }
    };

    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u' ') {
            consider(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    consider(line.sliced(start));
    return best.toString();
}

QString longestWordMessage(QStringView line)
{
    return QStringLiteral("Ең үлкен жол :\n") + longestWord(line);
}

} // namespace longword
