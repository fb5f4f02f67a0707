/*
 * Answers the calls a textbook page makes: it turns the page's address into a path below content/,
 * looks the sample up by that path and its number, and lists, runs, saves or forgets it. A run
 * goes to the SampleRunner, and its id is kept in m_pending until answer() turns the result into a
 * map and emits finished() with the page and number. The library and the runner are made on first
 * use. The project button takes its own path: from the event loop it copies the project if needed
 * and starts Lazarus detached.
 */
#include "shell/SampleBridge.h"

#include "common/Messages.h"
#include "shell/ProjectCopy.h"
#include "shell/SampleRunner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QWidget>

namespace shell {

namespace {

QSettings samplesSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ondaskor"), QStringLiteral("Samples"));
}

// The pages receive these strings, so they are part of the channel's contract. The switch has no
// default label, which lets a compiler warn when a new outcome is left out.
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

// A box over the textbook window; its text is plain (it holds paths) and can
// be selected and copied, so the student can paste the path or the command.
void tell(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, common::programTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

enum class EarlierCopy { Replace, Keep, Cancel };

// Runs a modal box, so events go on being handled until the student answers. Escape counts as
// Cancel, which changes nothing on disk.
EarlierCopy askAboutEarlierCopy(QWidget *parent, const QString &folder)
{
    QMessageBox box(QMessageBox::Question, common::programTitle(),
                    QStringLiteral("Бұл жобаның көшірмесі бұрын жасалған:\n%1\n\n"
                                   "Оны оқу құралының жобасымен ауыстыру керек пе? "
                                   "Ауыстырсаңыз, көшірмедегі өзгерістеріңіз жойылады.")
                        .arg(QDir::toNativeSeparators(folder)),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Иә, ауыстыру"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Жоқ, бұрынғысын ашу"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Бас тарту"));
    // The student's own work is kept unless they say otherwise.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return EarlierCopy::Replace;
    case QMessageBox::No:
        return EarlierCopy::Keep;
    default:
        return EarlierCopy::Cancel;
    }
}

} // namespace

// The slashes make nested groups in QSettings: page 3/21.htm with number 2 gives code/3/21.htm/2.
// With another form, code already stored would no longer be found.
QString savedCodeKey(const QString &page, int number)
{
    return QStringLiteral("code/%1/%2").arg(page).arg(number);
}

SampleBridge::SampleBridge(const QString &textbookFolder, QObject *parent)
    : QObject(parent), m_folder(QDir(textbookFolder).absolutePath())
{ }

SampleBridge::~SampleBridge() = default;

// Both paths are made canonical, so that links and ".." cannot make a file outside content/ look
// as if it were inside. A file that does not exist has no canonical path and gives "".
QString SampleBridge::pageOf(const QString &pageUrl) const
{
    const QUrl url(pageUrl);
    if (!url.isLocalFile())
        return {};
    const QString content = QFileInfo(m_folder + QStringLiteral("/content")).canonicalFilePath();
    const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
    // The added slash keeps a sibling folder such as content-old from matching.
    if (content.isEmpty() || file.isEmpty() || !file.startsWith(content + u'/'))
        return {};
    // With content /t/content (10 characters) and file /t/content/3/21.htm, mid(11) leaves
    // 3/21.htm.
    return file.mid(content.size() + 1);
}

// Made once, as a child of the bridge, which owns it. The signal is connected here, so that each
// result is answered exactly once.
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

// Loaded once. A failed load is not tried again: the library stays empty and no sample is found.
// The list does not change afterwards, so pointers from find() stay valid as long as the bridge.
const SampleLibrary &SampleBridge::library()
{
    if (!m_library) {
        m_library = std::make_unique<SampleLibrary>();
        m_library->load(m_folder + QStringLiteral("/content/runner/samples.json"));
    }
    return *m_library;
}

// For an address outside content/ the list of samples is empty, but the other fields are still
// filled in.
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
            {QStringLiteral("project"), !projectOf(pageUrl).isEmpty()},
            {QStringLiteral("samples"), samples}};
}

void SampleBridge::run(const QString &pageUrl, int number, const QString &code, const QString &input)
{
    const SampleDefinition *sample = library().find(pageOf(pageUrl), number);
    if (!sample)
        return;
    // One run at a time: a new one replaces the one still running.
    m_pending.clear();
    // start() ends the earlier run without an answer, so its entry would otherwise stay in
    // m_pending. The new id is entered in time, because the runner answers from the event loop and
    // never within start().
    m_pending.insert(runner()->start(sample->program, code, input), {pageUrl, number});
}

void SampleBridge::save(const QString &pageUrl, int number, const QString &code)
{
    const QString page = pageOf(pageUrl);
    const SampleDefinition *sample = library().find(page, number);
    if (!sample)
        return;
    QSettings settings = samplesSettings();
    // Only code that differs from the textbook's is stored, so an untouched sample follows the
    // textbook when its code changes.
    if (code.isEmpty() || code == sample->code)
        settings.remove(savedCodeKey(page, number));
    else
        settings.setValue(savedCodeKey(page, number), code);
}

// Does not ask the library, so code saved for a sample that is no longer listed can be removed
// too.
void SampleBridge::forget(const QString &pageUrl, int number)
{
    const QString page = pageOf(pageUrl);
    if (!page.isEmpty())
        samplesSettings().remove(savedCodeKey(page, number));
}

QString SampleBridge::projectOf(const QString &pageUrl) const
{
    return practiceProjectFolder(m_folder, pageOf(pageUrl));
}

void SampleBridge::openProject(const QString &pageUrl)
{
    // A double click presses the button twice, and a press while the question
    // is open would ask again: the second press would meet the copy the
    // first has just made and ask whether to replace it.
    if (m_openingProject
        || (m_lastProjectPress.isValid() && m_lastProjectPress.elapsed() < QApplication::doubleClickInterval()))
        return;
    // An ignored press does not restart this clock: with an interval of 400 ms, presses at 0, 300
    // and 500 ms let the first and third through, provided the first has been dealt with by then.
    m_lastProjectPress.start();
    m_openingProject = true;
    QTimer::singleShot(0, this, [this, pageUrl] {
        openProjectNow(pageUrl);
        // Cleared only after the whole job, boxes included, since their event loops can deliver
        // further presses.
        m_openingProject = false;
    });
}

void SampleBridge::openProjectNow(const QString &pageUrl)
{
    const QString installed = projectOf(pageUrl);
    if (installed.isEmpty())
        return;
    auto *window = qobject_cast<QWidget *>(parent());
    const QString documents = m_documents.isEmpty()
                                  ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                  : m_documents;
    const ProjectCopy project(installed, documents);
    // Replace also stands for "no earlier copy", so both cases share the copying below.
    EarlierCopy earlier = EarlierCopy::Replace;
    if (project.exists())
        earlier = askAboutEarlierCopy(window, project.targetFolder());
    if (earlier == EarlierCopy::Cancel)
        return;
    if (earlier == EarlierCopy::Replace) {
        if (const QString problem = project.copy(); !problem.isEmpty()) {
            tell(window, QMessageBox::Warning,
                 QStringLiteral("Жобаны Құжаттар бумасына көшіру мүмкін болмады.\n%1").arg(problem));
            return;
        }
    }
    const QString file = QDir::toNativeSeparators(project.projectFile());
    if (!QFileInfo::exists(project.projectFile())) {
        // The earlier copy kept is not a project any more (its .lpi removed or renamed).
        tell(window, QMessageBox::Warning,
             QStringLiteral("Көшірмеде жоба файлы жоқ:\n%1\n\nЖобаны қайта көшіру үшін батырманы тағы басып, "
                            "«Иә, ауыстыру» таңдаңыз.")
                 .arg(file));
        return;
    }
    const auto command = openCommand(project.projectFile());
    if (!command) {
        tell(window, QMessageBox::Information,
             QStringLiteral("Lazarus орнатылмаған. Оны орнату үшін терминалда мына команданы жазыңыз:\n%1\n\n"
                            "Жобаның көшірмесі дайын, ол мына жерде:\n%2")
                 .arg(installHint(), file));
        return;
    }
    // Lazarus runs on its own: the textbook neither waits for it nor ends it.
    if (!QProcess::startDetached(command->program, command->arguments, project.targetFolder())) {
        tell(window, QMessageBox::Warning,
             QStringLiteral("Lazarus-ты іске қосу мүмкін болмады: %1\n\nЖобаның көшірмесі мына жерде:\n%2")
                 .arg(QDir::toNativeSeparators(command->program), file));
    }
}

// take() also removes the entry. An id that is not there, such as that of a replaced run, gives an
// empty page address and is ignored.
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
