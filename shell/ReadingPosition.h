// Where the student stopped reading: the topic, the page and how far down it
// was scrolled, kept per user in the desktop's standard configuration place,
// so that the textbook window can offer to go back there.
#pragma once

#include "shell/Catalogue.h"

#include <QString>

#include <optional>

class QSettings;

namespace shell {

struct ReadingPosition
{
    int topic = 0;
    Action action = Action::Tree; // the page: the tree's page or one of the four page buttons
    int scrollY = 0;              // CSS pixels from the page's top

    bool operator==(const ReadingPosition &) const = default;
};

// The stored position, or nothing when there is none or it names no page of
// the catalogue (a hand-edited or outdated settings file is ignored).
std::optional<ReadingPosition> loadReadingPosition(const QSettings &settings);
void saveReadingPosition(QSettings &settings, const ReadingPosition &position);

// "Соңғы оқыған бетіңіз: <topic> — <page>"
QString readingPositionText(const ReadingPosition &position);

} // namespace shell
