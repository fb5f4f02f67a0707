// The player's rules without a window: which buttons of the bar can act in
// which mode, the time line under the picture, the open dialog's filter and
// the message for a file that cannot be played.
#pragma once

#include <QColor>
#include <QString>

namespace mediaplayer {

// The player's modes as the bar knows them: nothing open (no file, a file
// still loading, or one that failed), or a file stopped, playing or paused.
enum class Mode { NotOpen, Stopped, Playing, Paused };

// The bar's buttons, named as the component's VisibleButtons values.
struct BarButtons {
    bool play = false;
    bool pause = false;
    bool stop = false;
    bool prev = false; // back to the beginning

    friend bool operator==(const BarButtons &, const BarButtons &) = default;
};

// A button is enabled only where pressing it changes something.
BarButtons enabledButtons(Mode mode, qint64 positionMs);

// "12 / 40 с": the position and the length in whole seconds.
QString timeText(qint64 positionMs, qint64 durationMs);

// Green while playing, grey otherwise.
QColor timeColour(Mode mode);

// The open dialog's filters: sound and video first, then every file.
QString openFilter();

// The file name without its folder, as the name label shows it.
QString displayName(const QString &path);

// What the student reads when a file cannot be played: the file's name and
// the player's own reason.
QString playErrorText(const QString &path, const QString &reason);

} // namespace mediaplayer
