// The numbered copy of the file topic's editor: every line of the memo with
// its number in front ("1. ", "2. " …), one line each, as WriteLn writes them.
#pragma once

#include <QString>
#include <QStringList>

namespace fileeditor {

QString numberedLines(const QStringList &lines);

} // namespace fileeditor
