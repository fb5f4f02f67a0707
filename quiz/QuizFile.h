// Access to a quiz file: only a plain file of sane size is read, whole, and
// handed to the parser.
#pragma once

#include "quiz/QuizParser.h"

#include <QString>

namespace quiz {

// Larger files are refused unread: no hand-written quiz comes near this.
inline constexpr qint64 kMaxFileSize = qint64(32) * 1024 * 1024;

// The message for a quiz file that cannot be opened or read.
QString fileAccessFailure(const QString &path);

struct LoadResult
{
    bool readable = false; // false: the file could not be opened or read
    ParseResult parsed;
};

LoadResult loadQuizFile(const QString &path);

} // namespace quiz
