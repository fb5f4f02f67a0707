// Where the student stopped reading: the topic, the page and how far down it
// was scrolled, kept per user in the desktop's standard configuration place,
// so that the textbook window can offer to go back there.
#pragma once

#include "shell/Catalogue.h"

#include <QObject>
#include <QString>

#include <optional>

class QSettings;
class QTimer;

namespace shell {

class HtmlView;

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

// The last page read of the textbook window's view: what was stored when the
// window was made, and the page read now with its scrolling, written down a
// second after the reader stops scrolling and whenever the program ends.
class LastPageRead : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LastPageRead)

public:
    // programFolder: the shell's own folder, ending in "/", where the
    // catalogue's pages lie.
    LastPageRead(HtmlView *view, const QString &programFolder, QObject *parent = nullptr);
    ~LastPageRead() override;

    // The position stored before, to offer going back to.
    const std::optional<ReadingPosition> &offered() const { return m_offered; }

    // Pages opened before this are not the reader's choice (the first page
    // opens by itself) and are not written down.
    void startRecording() { m_recording = true; }

    // The reader opened the topic's page, scrolled down scrollY.
    void pageOpened(int topic, Action action, int scrollY = 0);

    // Writes the page read now; nothing when none has been opened.
    void save();

private:
    void scrolled(int y);

    HtmlView *m_view;
    QString m_programFolder;
    std::optional<ReadingPosition> m_offered;
    std::optional<ReadingPosition> m_reading;
    bool m_recording = false;
    QTimer *m_saveTimer;
};

} // namespace shell
