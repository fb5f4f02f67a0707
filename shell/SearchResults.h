// The page of search results the textbook window shows in its HTML view:
// for every page found its topic, which page it is (theory, practice,
// questions, tasks, the user guide, the glossary or a page a teacher added)
// and a line of context with the match marked. A result links to its page
// with "?find=<word>", which the window turns into a marked match.
#pragma once

#include "shell/SearchIndex.h"

#include <QString>
#include <QUrl>

namespace shell {

struct PageLabel
{
    QString topic; // the topic's title, or the page's own title
    QString kind;  // "Теория", "Практика" … ; empty for a page outside the catalogue
};

// What a page of the textbook folder is, by its path relative to the folder.
PageLabel describePage(const QString &relativePath, const QString &pageTitle);

// The results page, in the textbook's own look (its stylesheet).
QString resultsPage(const QString &query, const search::Index &index, const QList<search::Hit> &hits,
                    const QString &textbookFolder);

// The word a result link asks the page to mark, or empty.
QString findWordOf(const QUrl &url);

} // namespace shell
