/*
 * Answers which file belongs to a topic and an action from a table built at compile time, and
 * turns relative entries into full paths. topic() fills a row and finds the topic's example by its
 * tree page in the table of example programs. entry() reads one cell; pagePath() then resolves a
 * page and examplePath() an example. The functions keep no state, so they can be called in any
 * order, and findQuizRunner() alone asks the file system whether a file exists.
 */
#include "shell/Catalogue.h"

#include "examples/Programs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <string_view>

namespace shell {

namespace {
// The tree page and the four page buttons' pages.
using E = std::array<const char *, ActionCount - 1>;
// Marks an empty cell. entry() turns it into std::nullopt, so a caller cannot tell an empty cell
// from a bad topic number.
constexpr const char *none = nullptr;

// The example whose row in the table of example programs names the topic's
// page: the examples' places are written there, once.
constexpr const char *exampleOf(const char *page)
{
    // A string_view must not be built from null, and a chapter heading has no page, so it gets no
    // example.
    if (!page)
        return nullptr;
    for (const examples::Program &program : examples::programs) {
        // Compares the characters, since equal literals need not share an address. The first
        // matching row wins.
        if (std::string_view(program.page) == page)
            return program.place;
    }
    return nullptr;
}

constexpr Topic topic(int number, int parent, const char *title, const E &pages)
{
    // The tree page is the key for the example: topic 1 has none, so its sixth cell is null too.
    // The cells must stand in the order of the Action enumerators, Tree at 0 to Example at 5,
    // because entry() uses the enumerator as the index.
    return {number, parent, title, {pages[0], pages[1], pages[2], pages[3], pages[4], exampleOf(pages[0])}};
}

// Chapter 1 (folder content/2/, k = topic − 1) and chapter 2 (folder
// content/3/, k = topic − 14) follow a naming pattern with a few exceptions;
// the table spells every page out so that the exceptions stay visible.
constexpr std::array<Topic, TopicCount> catalogue{{
    topic(0, -1, "Кіріспе", E{"content/1/1.htm", "content/1/1.htm", none, none, none}),
    topic(1, -1, "1. Delphi программалау ортасы", E{none, none, none, none, none}),
    topic(2, 1, "1.1. Borland Delphi ортасында жұмыс істеу негізі.",
          E{"content/2/1.htm", "content/2/1.htm", "content/2/1.1.htm", "content/2/1.2.htm", "content/2/1.3.htm"}),
    topic(3, 1, "1.2. Delphi-дің компонентер палитрасы. ",
          E{"content/2/2.htm", "content/2/2.htm", "content/2/2.1.htm", "content/2/2.2.htm", "content/2/2.3.htm"}),
    topic(4, 1, "1.3. Объектілерді басқару - Object Inspector.",
          E{"content/2/3.htm", "content/2/3.htm", "content/2/3.1.htm", "content/2/3.2.htm", "content/2/3.3.htm"}),
    topic(5, 1, "1.4. Оқиға және Қасиет",
          E{"content/2/4.htm", "content/2/4.htm", "content/2/4.1.htm", "content/2/4.2.htm", "content/2/4.3.htm"}),
    topic(6, 1, "1.5. Форма объектісімен жұмыс.",
          E{"content/2/5.htm", "content/2/5.htm", "content/2/5.1.htm", "content/2/5.2.htm", "content/2/5.3.htm"}),
    topic(7, 1, "1.6. Батырмалармен жұмыс.",
          E{"content/2/6.htm", "content/2/6.htm", "content/2/6.1.htm", "content/2/6.2.htm", "content/2/6.3.htm"}),
    topic(8, 1, "1.7. Графикалық және мәтіндік компоненттер",
          E{"content/2/7.htm", "content/2/7.htm", "content/2/7.1.htm", "content/2/7.2.htm", "content/2/7.3.htm"}),
    topic(9, 1, "1.8. Ауыстырғыш және тізімдік компоненттер",
          E{"content/2/8.htm", "content/2/8.htm", "content/2/8.1.htm", "content/2/8.2.htm", "content/2/8.3.htm"}),
    topic(10, 1, "1.9. Меню және саймандар панелдерін жасау компоненттері",
          E{"content/2/9.htm", "content/2/9.htm", "content/2/9.1.htm", "content/2/9.2.htm", "content/2/9.3.htm"}),
    topic(11, 1, "1.10. Файлдармен және диалогты терезелермен жұмыс",
          E{"content/2/10.htm", "content/2/10.htm", "content/2/10.1.htm", "content/2/10.2.htm", "content/2/10.3.htm"}),
    topic(12, 1, "1.11. Delphi-дің графикалық режимі",
          E{"content/2/11.htm", "content/2/11.htm", "content/2/11.1.htm", "content/2/11.2.htm", "content/2/11.3.htm"}),
    topic(13, 1, "1.12. Delphi-дің мультимедиалық компоненттері",
          E{"content/2/12.htm", "content/2/12.htm", "content/2/12.1.htm", "content/2/12.2.htm", "content/2/12.3.htm"}),
    topic(14, -1, "2. Бағдарламалаудың негізгі элементтері", E{none, none, none, none, none}),
    topic(15, 14, "2.1 Объектіге бейімделген бағдарламалау негіздері",
          E{"content/3/21.htm", "content/3/21.htm", none, "content/3/213.htm", none}),
    topic(16, 14, "2.2 Delphi –дегі деректер типі",
          E{"content/3/22.htm", "content/3/22.htm", "content/3/222.htm", "content/3/223.htm", "content/3/224.htm"}),
    topic(17, 14, "2.3 Тармақталу құрылымдары",
          E{"content/3/23.htm", "content/3/23.htm", "content/3/232.htm", "content/3/233.htm", "content/3/234.htm"}),
    topic(18, 14, "2.4 Циклдік құрылымдар",
          E{"content/3/24.htm", "content/3/24.htm", "content/3/242.htm", "content/3/243.htm", "content/3/244.htm"}),
    topic(19, 14, "2.5 Жолдық шамалар",
          E{"content/3/25.htm", "content/3/25.htm", "content/3/252.htm", "content/3/253.htm", "content/3/254.htm"}),
    topic(20, 14, "2.6 Массивтермен жұмыс",
          E{"content/3/26.htm", "content/3/26.htm", "content/3/262.htm", "content/3/263.htm", "content/3/264.htm"}),
    topic(21, 14, "2.7 Ішкі бағдарламаларды  ұйымдастыру.",
          E{"content/3/27.htm", "content/3/27.htm", "content/3/272.htm", "content/3/273.htm", "content/3/274.htm"}),
    // The project works are reached from the tree only.
    topic(22, -1, "3. Жобалық жұмыстар", E{"content/3/28.htm", none, none, none, none}),
}};

QString withoutTrailingSeparator(const QString &folder)
{
    // The folder is joined to entries that begin with a slash; the root
    // folder itself becomes empty so that no doubled slash appears.
    QString result = QDir::fromNativeSeparators(folder);
    // Takes off repeated slashes as well: "/opt/book//" becomes "/opt/book".
    while (result.endsWith(u'/'))
        result.chop(1);
    return result;
}
} // namespace

const std::array<Topic, TopicCount> &topics()
{
    return catalogue;
}

std::optional<QString> entry(int topic, Action action)
{
    // Checked before the cast: as an unsigned index, -1 would become a huge number.
    if (topic < 0 || topic >= TopicCount)
        return std::nullopt;
    // The topic's number is used as the row's position, so the rows must stay in the order of
    // their numbers. entry(15, Action::Practice) reads cell 2 of row 15, which is empty, and gives
    // nothing; Action::Control reads cell 3 and gives "content/3/213.htm".
    const char *text = catalogue[std::size_t(topic)].entries[std::size_t(action)];
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

// The folder may come with or without its final slash: "/opt/book/" and "/opt/book" both give
// "/opt/book/content/1/1.htm" for the entry "content/1/1.htm".
QString pagePath(const QString &programFolder, const QString &entry)
{
    return withoutTrailingSeparator(programFolder) + u'/' + entry;
}

QString examplePath(const QString &workingFolder, const QString &entry)
{
    // An entry that is already absolute is kept instead of being joined to the folder. cleanPath()
    // resolves "." and ".." in the text alone, so the file need not exist.
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(entry));
}

QString helpPagePath(const QString &workingFolder)
{
    // The slash separates folders on every system Qt runs on, so the help
    // page is found the same way on Windows and on Linux.
    return withoutTrailingSeparator(workingFolder) + QStringLiteral("/content/1/help.htm");
}

QString videoPagePath(const QString &workingFolder)
{
    return withoutTrailingSeparator(workingFolder) + QStringLiteral("/content/video/delphi.html");
}

QString courseQuizPath(const QString &programFolder)
{
    return pagePath(programFolder, QStringLiteral("content/test/test.txt"));
}

QString findQuizRunner(const QString &programFolder, const QString &workingFolder, const QString &searchPath)
{
    const QString name = QString::fromLatin1(QuizRunnerName);
    QStringList folders{programFolder, workingFolder};
    // Empty parts are skipped because QDir takes an empty path for the current folder, which would
    // then be searched without having been listed.
    folders += searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        const QFileInfo candidate(QDir(folder), name);
        // The execute permission is not enough: on Unix a folder of this name can carry it too.
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return {};
}

} // namespace shell
