/*
 * Reads the list of runnable samples from JSON into memory and finds one by its page and number.
 */
#include "shell/SampleLibrary.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace shell {

bool SampleLibrary::load(const QString &filePath)
{
    // Cleared first, so that a failed load leaves an empty library and not the old one.
    m_samples.clear();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    const QJsonArray samples = document.object().value(u"samples").toArray();
    for (const QJsonValue &value : samples) {
        const QJsonObject object = value.toObject();
        SampleDefinition sample;
        sample.page = object.value(u"page").toString();
        sample.number = object.value(u"number").toInt();
        sample.code = object.value(u"code").toString();
        sample.program = object.value(u"program").toString();
        // A stated output of "" differs from none stated, so only a string sets it.
        if (object.value(u"expect").isString())
            sample.expected = object.value(u"expect").toString();
        sample.readsInput = object.value(u"input").toBool();
        // An entry without a page, a number from 1 or a program is skipped; load() still returns
        // true.
        if (!sample.page.isEmpty() && sample.number > 0 && !sample.program.isEmpty())
            m_samples.append(sample);
    }
    return true;
}

// The pointer holds only until the next load(). Of duplicates the first wins.
const SampleDefinition *SampleLibrary::find(const QString &page, int number) const
{
    for (const SampleDefinition &sample : m_samples) {
        if (sample.page == page && sample.number == number)
            return &sample;
    }
    return nullptr;
}

} // namespace shell
