// The samples a student can run from the pages, as the build lists them
// (content/runner/samples.json): for each, its page and place on the page,
// the code the page shows, the program it is placed in and what the page
// says it prints. Window-free.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace shell {

struct SampleDefinition
{
    QString page;   // relative to the content folder: "3/21.htm"
    int number = 0; // its <pre class="code"> block on the page, from 1
    QString code;
    QString program;                 // with SampleRunner::CodeMark where the code goes
    std::optional<QString> expected; // the output the page states
    bool readsInput = false;
};

class SampleLibrary
{
public:
    // Reads the list; false (and an empty library) when it is missing or broken.
    bool load(const QString &filePath);

    const QList<SampleDefinition> &samples() const { return m_samples; }
    const SampleDefinition *find(const QString &page, int number) const;

private:
    QList<SampleDefinition> m_samples;
};

} // namespace shell
