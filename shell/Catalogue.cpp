#include "shell/Catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace shell {

namespace {
using E = std::array<const char *, ActionCount>;
constexpr const char *none = nullptr;

// Chapter 1 (folder content/2/, k = topic − 1) and chapter 2 (folder
// content/3/, k = topic − 14) follow a naming pattern with a few exceptions;
// the table spells every entry out so that the exceptions stay visible.
const std::array<Topic, TopicCount> catalogue{{
    {0, -1, "Кіріспе", E{"content/1/1.htm", "content/1/1.htm", none, none, none, none}},
    {1, -1, "1. Delphi программалау ортасы", E{none, none, none, none, none, none}},
    {2, 1, "1.1. Borland Delphi ортасында жұмыс істеу негізі.",
     E{"content/2/1.htm", "content/2/1.htm", "content/2/1.1.htm", "content/2/1.2.htm", "content/2/1.3.htm",
       "content/2/1.exe"}},
    {3, 1, "1.2. Delphi-дің компонентер палитрасы. ",
     E{"content/2/2.htm", "content/2/2.htm", "content/2/2.1.htm", "content/2/2.2.htm", "content/2/2.3.htm",
       "content/2/2.exe"}},
    {4, 1, "1.3. Объектілерді басқару - Object Inspector.",
     E{"content/2/3.htm", "content/2/3.htm", "content/2/3.1.htm", "content/2/3.2.htm", "content/2/3.3.htm",
       "content/2/3.exe"}},
    {5, 1, "1.4. Оқиға және Қасиет",
     E{"content/2/4.htm", "content/2/4.htm", "content/2/4.1.htm", "content/2/4.2.htm", "content/2/4.3.htm",
       "content/2/4.exe"}},
    {6, 1, "1.5. Форма объектісімен жұмыс.",
     E{"content/2/5.htm", "content/2/5.htm", "content/2/5.1.htm", "content/2/5.2.htm", "content/2/5.3.htm",
       "content/2/5.exe"}},
    {7, 1, "1.6. Батырмалармен жұмыс.",
     E{"content/2/6.htm", "content/2/6.htm", "content/2/6.1.htm", "content/2/6.2.htm", "content/2/6.3.htm",
       "content/2/6.exe"}},
    {8, 1, "1.7. Графикалық және мәтіндік компоненттер",
     E{"content/2/7.htm", "content/2/7.htm", "content/2/7.1.htm", "content/2/7.2.htm", "content/2/7.3.htm",
       "content/2/7.exe"}},
    // The timetable example keeps the practice page's number.
    {9, 1, "1.8. Ауыстырғыш және тізімдік компоненттер",
     E{"content/2/8.htm", "content/2/8.htm", "content/2/8.1.htm", "content/2/8.2.htm", "content/2/8.3.htm",
       "content/2/8.1.exe"}},
    {10, 1, "1.9. Меню және саймандар панелдерін жасау компоненттері",
     E{"content/2/9.htm", "content/2/9.htm", "content/2/9.1.htm", "content/2/9.2.htm", "content/2/9.3.htm",
       "content/2/9.exe"}},
    {11, 1, "1.10. Файлдармен және диалогты терезелермен жұмыс",
     E{"content/2/10.htm", "content/2/10.htm", "content/2/10.1.htm", "content/2/10.2.htm", "content/2/10.3.htm",
       "content/2/10.exe"}},
    {12, 1, "1.11. Delphi-дің графикалық режимі",
     E{"content/2/11.htm", "content/2/11.htm", "content/2/11.1.htm", "content/2/11.2.htm", "content/2/11.3.htm",
       "content/2/11.exe"}},
    {13, 1, "1.12. Delphi-дің мультимедиалық компоненттері",
     E{"content/2/12.htm", "content/2/12.htm", "content/2/12.1.htm", "content/2/12.2.htm", "content/2/12.3.htm",
       "content/2/12.exe"}},
    {14, -1, "2. Бағдарламалаудың негізгі элементтері", E{none, none, none, none, none, none}},
    {15, 14, "2.1 Объектіге бейімделген бағдарламалау негіздері",
     E{"content/3/21.htm", "content/3/21.htm", none, "content/3/213.htm", none, none}},
    {16, 14, "2.2 Delphi –дегі деректер типі",
     E{"content/3/22.htm", "content/3/22.htm", "content/3/222.htm", "content/3/223.htm", "content/3/224.htm",
       "content/3/kindsdemo.exe"}},
    {17, 14, "2.3 Тармақталу құрылымдары",
     E{"content/3/23.htm", "content/3/23.htm", "content/3/232.htm", "content/3/233.htm", "content/3/234.htm",
       "content/3/branchdemo.exe"}},
    {18, 14, "2.4 Циклдік құрылымдар",
     E{"content/3/24.htm", "content/3/24.htm", "content/3/242.htm", "content/3/243.htm", "content/3/244.htm",
       "content/3/curves.exe"}},
    {19, 14, "2.5 Жолдық шамалар",
     E{"content/3/25.htm", "content/3/25.htm", "content/3/252.htm", "content/3/253.htm", "content/3/254.htm",
       "content/3/textdemo.exe"}},
    {20, 14, "2.6 Массивтермен жұмыс",
     E{"content/3/26.htm", "content/3/26.htm", "content/3/262.htm", "content/3/263.htm", "content/3/264.htm",
       "content/3/arraydemo.exe"}},
    {21, 14, "2.7 Ішкі бағдарламаларды  ұйымдастыру.",
     E{"content/3/27.htm", "content/3/27.htm", "content/3/272.htm", "content/3/273.htm", "content/3/274.htm",
       "content/3/subroutines.exe"}},
    // The project works are reached from the tree only.
    {22, -1, "3. Жобалық жұмыстар", E{"content/3/28.htm", none, none, none, none, none}},
}};

QString withoutTrailingSeparator(const QString &folder)
{
    // The folder is joined to entries that begin with a slash; the root
    // folder itself becomes empty so that no doubled slash appears.
    QString result = QDir::fromNativeSeparators(folder);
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
    if (topic < 0 || topic >= TopicCount)
        return std::nullopt;
    const char *text = catalogue[std::size_t(topic)].entries[std::size_t(action)];
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

QString pagePath(const QString &programFolder, const QString &entry)
{
    return withoutTrailingSeparator(programFolder) + u'/' + entry;
}

QString examplePath(const QString &workingFolder, const QString &entry)
{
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
    folders += searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return {};
}

} // namespace shell
