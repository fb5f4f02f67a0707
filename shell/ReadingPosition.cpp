#include "shell/ReadingPosition.h"

#include <QSettings>

namespace shell {

namespace {
const char topicKey[] = "lastPage/topic";
const char pageKey[] = "lastPage/page";
const char scrollKey[] = "lastPage/scrollY";

// Stored by name, so that the file reads plainly and survives reordering.
constexpr std::pair<Action, const char *> pageNames[] = {
    {Action::Tree, "tree"},       {Action::Theory, "theory"}, {Action::Practice, "practice"},
    {Action::Control, "control"}, {Action::Tasks, "tasks"},
};

const char *kindName(Action action)
{
    switch (action) {
    case Action::Practice: return "Практика";
    case Action::Control: return "Бақылау";
    case Action::Tasks: return "Тапсырмалар";
    default: return "Теория";
    }
}
} // namespace

std::optional<ReadingPosition> loadReadingPosition(const QSettings &settings)
{
    bool topicOk = false;
    bool scrollOk = false;
    const int topic = settings.value(QLatin1String(topicKey)).toInt(&topicOk);
    const int scrollY = settings.value(QLatin1String(scrollKey), 0).toInt(&scrollOk);
    const QString page = settings.value(QLatin1String(pageKey)).toString();
    if (!topicOk || !scrollOk || topic < 0 || topic >= TopicCount)
        return std::nullopt;
    for (const auto &[action, name] : pageNames) {
        if (page == QLatin1String(name)) {
            if (!entry(topic, action))
                return std::nullopt;
            return ReadingPosition{topic, action, std::max(0, scrollY)};
        }
    }
    return std::nullopt;
}

void saveReadingPosition(QSettings &settings, const ReadingPosition &position)
{
    for (const auto &[action, name] : pageNames) {
        if (action == position.action) {
            settings.setValue(QLatin1String(topicKey), position.topic);
            settings.setValue(QLatin1String(pageKey), QLatin1String(name));
            settings.setValue(QLatin1String(scrollKey), position.scrollY);
            return;
        }
    }
}

QString readingPositionText(const ReadingPosition &position)
{
    const QString topic = QString::fromUtf8(topics().at(position.topic).title).simplified();
    return QStringLiteral("Соңғы оқыған бетіңіз: %1 — %2").arg(topic, QString::fromUtf8(kindName(position.action)));
}

} // namespace shell
