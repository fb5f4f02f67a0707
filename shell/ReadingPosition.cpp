/*
 * Keeps the last page read in a per-user settings file, so that it can be offered at the next
 * start. The constructor loads the old position before a new one can overwrite it; after that,
 * opened pages and scroll events update the position in memory, and save() writes it out. An
 * opened page is written at once, a scroll only through a one-second timer.
 */
#include "shell/ReadingPosition.h"

#include "common/Process.h"
#include "shell/HtmlView.h"
#include "shell/PageNames.h"

#include <QSettings>
#include <QTimer>

namespace shell {

namespace {
const char topicKey[] = "lastPage/topic";
const char pageKey[] = "lastPage/page";
const char scrollKey[] = "lastPage/scrollY";

// Per user, in the desktop's standard configuration place.
QSettings readingSettings()
{
    // Returned without a copy, which QSettings would not allow.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ondaskor"), QStringLiteral("Book"));
}
} // namespace

std::optional<ReadingPosition> loadReadingPosition(const QSettings &settings)
{
    bool topicOk = false;
    bool scrollOk = false;
    // The topic has no default, so a missing key fails the conversion and counts as nothing
    // stored; a missing scroll simply means 0.
    const int topic = settings.value(QLatin1String(topicKey)).toInt(&topicOk);
    const int scrollY = settings.value(QLatin1String(scrollKey), 0).toInt(&scrollOk);
    const QString page = settings.value(QLatin1String(pageKey)).toString();
    if (!topicOk || !scrollOk || topic < 0 || topic >= TopicCount)
        return std::nullopt;
    // The page is stored by its key, not by the enum's number, and is accepted only when the topic
    // has such a page.
    for (const PageKind &kind : PageKinds) {
        if (page == QLatin1String(kind.key)) {
            if (!entry(topic, kind.action))
                return std::nullopt;
            return ReadingPosition{topic, kind.action, std::max(0, scrollY)};
        }
    }
    return std::nullopt;
}

// An action without a page kind is skipped, which leaves the position stored earlier in place.
void saveReadingPosition(QSettings &settings, const ReadingPosition &position)
{
    const auto kind = pageKind(position.action);
    if (!kind)
        return;
    settings.setValue(QLatin1String(topicKey), position.topic);
    settings.setValue(QLatin1String(pageKey), QLatin1String(kind->key));
    settings.setValue(QLatin1String(scrollKey), position.scrollY);
}

// The topic must be a valid index into topics(). simplified() turns line breaks and runs of spaces
// in the title into single spaces.
QString readingPositionText(const ReadingPosition &position)
{
    const QString topic = QString::fromUtf8(topics().at(position.topic).title).simplified();
    const auto kind = pageKind(position.action);
    return QStringLiteral("Соңғы оқыған бетіңіз: %1 — %2").arg(topic, QString::fromUtf8(kind ? kind->name : ""));
}

LastPageRead::LastPageRead(HtmlView *view, const QString &programFolder, QObject *parent)
    : QObject(parent), m_view(view), m_programFolder(programFolder), m_saveTimer(new QTimer(this))
{
    {
        // A missing or unreadable settings file simply offers nothing.
        const QSettings settings = readingSettings();
        m_offered = loadReadingPosition(settings);
    }
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(1000);
    connect(m_saveTimer, &QTimer::timeout, this, &LastPageRead::save);
    connect(m_view, &HtmlView::scrolled, this, &LastPageRead::scrolled);
    // However the program ends, the last page read (and a scroll still
    // waiting for its timer) is written down.
    common::onEnding(this, [this] { save(); });
}

LastPageRead::~LastPageRead() = default;

void LastPageRead::pageOpened(int topic, Action action, int scrollY)
{
    if (!m_recording)
        return;
    m_reading = ReadingPosition{topic, action, scrollY};
    save();
}

void LastPageRead::scrolled(int y)
{
    // Only the scrolling of the page being read counts, not of search results.
    if (!m_reading)
        return;
    const QUrl reading = QUrl::fromLocalFile(pagePath(m_programFolder, *entry(m_reading->topic, m_reading->action)));
    if (!m_view->url().matches(reading, QUrl::RemoveQuery | QUrl::RemoveFragment))
        return;
    m_reading->scrollY = y;
    // Each scroll starts the second anew, so a long scroll is written once, after it stops.
    m_saveTimer->start();
}

void LastPageRead::save()
{
    // A timer still waiting would only write the same position again.
    m_saveTimer->stop();
    if (!m_reading)
        return;
    QSettings settings = readingSettings();
    saveReadingPosition(settings, *m_reading);
}

} // namespace shell
