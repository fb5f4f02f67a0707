// What the textbook's pages reach through the web channel: which samples of a
// page can run, a run and its result, the student's edited code kept between
// sessions, and the practice page's Lazarus project opened from its copy in
// the student's documents. HtmlView offers it to pages of the textbook folder
// only; a page names itself by its address, never a path or a command.
#pragma once

#include "shell/SampleLibrary.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QVariantMap>

#include <memory>

namespace shell {

class SampleRunner;
struct SampleResult;

class SampleBridge : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SampleBridge)

public:
    // textbookFolder: the folder that holds content/ (and content/runner/).
    explicit SampleBridge(const QString &textbookFolder, QObject *parent = nullptr);
    ~SampleBridge() override;

    // The page's path below content/ ("3/21.htm"), or "" for a URL outside it.
    QString pageOf(const QString &pageUrl) const;
    SampleRunner *runner();

    // {style, compiler, install, project, samples: [{number, input, saved}]}:
    // saved is the student's edited code, or null; project tells whether the
    // page is a practice page with a Lazarus project.
    Q_INVOKABLE QVariantMap samplesOf(const QString &pageUrl);
    // Runs the code as the page's sample number; finished() answers.
    Q_INVOKABLE void run(const QString &pageUrl, int number, const QString &code, const QString &input);
    // Keeps the student's code of the sample; "" keeps nothing.
    Q_INVOKABLE void save(const QString &pageUrl, int number, const QString &code);
    Q_INVOKABLE void forget(const QString &pageUrl, int number);
    // The "Lazarus-та ашу" button: openProjectNow() once the page's call has
    // returned, so that no question box runs inside the channel's message.
    Q_INVOKABLE void openProject(const QString &pageUrl);

    // The installed project folder of the practice page, or "" when it has none.
    QString projectOf(const QString &pageUrl) const;
    // Copies the page's project into the documents folder (asking before an
    // earlier copy is replaced; "no" keeps it) and opens the copy with
    // lazarus-ide, or says how to install Lazarus and where the copy is.
    // Every failure is told in a message box.
    void openProjectNow(const QString &pageUrl);
    // Where the copies go; the student's documents folder unless set.
    void setDocumentsFolder(const QString &folder) { m_documents = folder; }

Q_SIGNALS:
    // result: {outcome, output, summary, truncated, messages: [{line, column, message, explanation}]}
    void finished(const QString &pageUrl, int number, const QVariantMap &result);

private:
    void answer(int id, const SampleResult &result);
    const SampleLibrary &library();

    QString m_folder;
    QString m_documents;
    QElapsedTimer m_lastProjectPress;
    bool m_openingProject = false;
    std::unique_ptr<SampleLibrary> m_library;
    SampleRunner *m_runner = nullptr;
    QHash<int, QPair<QString, int>> m_pending; // run id -> page URL, sample number
};

// The settings key of a sample's edited code.
QString savedCodeKey(const QString &page, int number);

} // namespace shell
