/*
 * Builds the numbered text in one pass; the number goes in before the line, so a "%1" in the
 * memo's own text stays as typed.
 */
#include "examples/fileeditor/NumberedLines.h"

namespace fileeditor {

QString numberedLines(const QStringList &lines)
{
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(lines[i]);
    return text;
}

} // namespace fileeditor
