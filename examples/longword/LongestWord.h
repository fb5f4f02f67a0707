// The longest-word search of the strings lesson, free of any window: words
// are separated by the blank alone and measured in characters as they look.
#pragma once

#include <QString>
#include <QStringView>

namespace longword {

// The number of characters as a reader counts them: a letter with a combining
// mark or a surrogate pair is one character.
qsizetype characterCount(QStringView word);

// The first of the longest blank-separated words of the line (a later word
// must be strictly longer to replace it); empty when the line has no word.
QString longestWord(QStringView line);

// The message the button shows: the heading, a line break, the word.
QString longestWordMessage(QStringView line);

} // namespace longword
