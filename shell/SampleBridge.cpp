#include "shell/SampleBridge.h"

#include "shell/SampleRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <QVariantList>

namespace shell {

namespace {

QSettings samplesSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ondaskor"), QStringLiteral("Samples"));
}

QString outcomeName(SampleResult::Outcome outcome)
{
    switch (outcome) {
    case SampleResult::Outcome::Finished:
        return QStringLiteral("finished");
    case SampleResult::Outcome::CompileError:
        return QStringLiteral("compile-error");
    case SampleResult::Outcome::RunError:
        return QStringLiteral("run-error");
    case SampleResult::Outcome::TimedOut:
        return QStringLiteral("timed-out");
    case SampleResult::Outcome::NoCompiler:
        return QStringLiteral("no-compiler");
    case SampleResult::Outcome::Failed:
        break;
    }
    return QStringLiteral("failed");
}

const QString InstallText = QStringLiteral("Іске қосу үшін Free Pascal керек: sudo apt install fp-compiler");

} // namespace

QString savedCodeKey(const QString &page, int number)
{
    return QStringLiteral("code/%1/%2").arg(page).arg(number);
}

SampleBridge::SampleBridge(const QString &textbookFolder, QObject *parent)
    : QObject(parent), m_folder(QDir(textbookFolder).absolutePath())
{ }

SampleBridge::~SampleBridge() = default;

QString SampleBridge::pageOf(const QString &pageUrl) const
{
    const QUrl url(pageUrl);
    if (!url.isLocalFile())
        return {};
    const QString content = QFileInfo(m_folder + QStringLiteral("/content")).canonicalFilePath();
    const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (content.isEmpty() || file.isEmpty() || !file.startsWith(content + u'/'))
        return {};
    return file.mid(content.size() + 1);
}

SampleRunner *SampleBridge::runner()
{
    if (!m_runner) {
        const QString folder = m_folder + QStringLiteral("/content/runner/");
        m_runner = new SampleRunner(folder + QStringLiteral("vclstub.pas"), folder + QStringLiteral("explanations.txt"),
                                    this);
        connect(m_runner, &SampleRunner::finished, this, &SampleBridge::answer);
    }
    return m_runner;
}

const SampleLibrary &SampleBridge::library()
{
    if (!m_library) {
        m_library = std::make_unique<SampleLibrary>();
        m_library->load(m_folder + QStringLiteral("/content/runner/samples.json"));
    }
    return *m_library;
}

QVariantMap SampleBridge::samplesOf(const QString &pageUrl)
{
    const QString page = pageOf(pageUrl);
    QVariantList samples;
    const QSettings settings = samplesSettings();
    for (const SampleDefinition &sample : library().samples()) {
        if (page.isEmpty() || sample.page != page)
            continue;
        const QVariant saved = settings.value(savedCodeKey(page, sample.number));
        samples.append(QVariantMap{{QStringLiteral("number"), sample.number},
                                   {QStringLiteral("input"), sample.readsInput},
                                   {QStringLiteral("saved"), saved.isValid() ? saved : QVariant()}});
    }
    return {{QStringLiteral("style"),
             QUrl::fromLocalFile(m_folder + QStringLiteral("/content/runner/runner.css")).toString()},
            {QStringLiteral("compiler"), runner()->hasCompiler()},
            {QStringLiteral("install"), InstallText},
            {QStringLiteral("samples"), samples}};
}

void SampleBridge::run(const QString &pageUrl, int number, const QString &code, const QString &input)
{
    const SampleDefinition *sample = library().find(pageOf(pageUrl), number);
    if (!sample)
        return;
    // One run at a time: a new one replaces the one still running.
    m_pending.clear();
    m_pending.insert(runner()->start(sample->program, code, input), {pageUrl, number});
}

void SampleBridge::save(const QString &pageUrl, int number, const QString &code)
{
    const QString page = pageOf(pageUrl);
    const SampleDefinition *sample = library().find(page, number);
    if (!sample)
        return;
    QSettings settings = samplesSettings();
    if (code.isEmpty() || code == sample->code)
        settings.remove(savedCodeKey(page, number));
    else
        settings.setValue(savedCodeKey(page, number), code);
}

void SampleBridge::forget(const QString &pageUrl, int number)
{
    const QString page = pageOf(pageUrl);
    if (!page.isEmpty())
        samplesSettings().remove(savedCodeKey(page, number));
}

void SampleBridge::answer(int id, const SampleResult &result)
{
    const auto pending = m_pending.take(id);
    if (pending.first.isEmpty())
        return;
    QVariantList messages;
    for (const SampleMessage &message : result.messages) {
        messages.append(QVariantMap{{QStringLiteral("line"), message.line},
                                    {QStringLiteral("column"), message.column},
                                    {QStringLiteral("message"), message.message},
                                    {QStringLiteral("explanation"), message.explanation}});
    }
    Q_EMIT finished(pending.first, pending.second,
                    {{QStringLiteral("outcome"), outcomeName(result.outcome)},
                     {QStringLiteral("output"), result.output},
                     {QStringLiteral("summary"), result.summary},
                     {QStringLiteral("truncated"), result.truncated},
                     {QStringLiteral("messages"), messages}});
}

} // namespace shell
