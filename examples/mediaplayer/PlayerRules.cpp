/*
 * Works out what a player shows from plain values, with no widget and no stored state. Mode and
 * position decide which buttons are enabled, the mode alone decides the colour of the time, and a
 * path is cut to its file name before it goes into an error text.
 */
#include "examples/mediaplayer/PlayerRules.h"

#include <QFileInfo>

namespace mediaplayer {

BarButtons enabledButtons(Mode mode, qint64 positionMs)
{
    // There is no default branch, so a compiler can warn when a new mode is not handled; the
    // return after the switch covers a value outside the enumerators.
    switch (mode) {
    case Mode::NotOpen:
        return {};
    case Mode::Stopped:
        // Stopped at the end, the file stays open: play it again, or go back.
        return {.play = true, .pause = false, .stop = false, .prev = positionMs > 0};
    case Mode::Playing:
        return {.play = false, .pause = true, .stop = true, .prev = true};
    case Mode::Paused:
        return {.play = true, .pause = false, .stop = true, .prev = true};
    }
    return {};
}

QString timeText(qint64 positionMs, qint64 durationMs)
{
    // Whole seconds, rounded down, with zero and negative times shown as 0: 61500 of 180000 ms
    // gives "61 / 180 с".
    const auto seconds = [](qint64 ms) { return ms > 0 ? ms / 1000 : 0; };
    return QStringLiteral("%1 / %2 с").arg(seconds(positionMs)).arg(seconds(durationMs));
}

QColor timeColour(Mode mode)
{
    return mode == Mode::Playing ? QColor(0, 128, 0) : QColor(128, 128, 128);
}

QString openFilter()
{
    return QStringLiteral("Дыбыс және бейне (*.wav *.mid *.avi *.mp3 *.ogg *.oga *.opus *.flac *.webm *.mkv "
                          "*.mp4 *.ogv);;Барлық файлдар (*)");
}

QString displayName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString playErrorText(const QString &path, const QString &reason)
{
    QString text = QStringLiteral("«%1» файлын ойнату мүмкін болмады.").arg(displayName(path));
    // A reason that is empty or only blanks adds no second line.
    if (!reason.trimmed().isEmpty())
        text += QLatin1Char('\n') + reason.trimmed();
    return text;
}

} // namespace mediaplayer
