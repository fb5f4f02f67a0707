// The greeting's rule, apart from the window: what the panel says for the
// name typed into the field.
#pragma once

#include <QString>

namespace greeting {

// Shown when the field is empty or holds blanks only.
QString askForName();

// "Сәлем, <name>!" with the name's surrounding blanks removed and, when
// capitals is set, the name in capital letters; askForName() for a blank name.
QString greetingText(const QString &typed, bool capitals);

} // namespace greeting
