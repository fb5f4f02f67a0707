/*
 * Turns search hits into one HTML string and reads a marked word back out of a result's address.
 * resultsPage names a hit's page through describePage, builds a file link to it and wraps the
 * match in a mark element. A hit's matched word travels in the link's query under findKey, and
 * findWordOf reads it back with the same key. No state is kept between calls.
 */
#include "shell/SearchResults.h"

#include "shell/Catalogue.h"
#include "shell/PageNames.h"

#include <QUrlQuery>

namespace shell {

namespace {
const char findKey[] = "find";

QString withoutBookName(QString title)
{
    // Every page's title ends in the book's name: the results show the rest.
    const qsizetype dash = title.lastIndexOf(QStringLiteral(" — "));
    // A dash at position 0 is left alone, since cutting there would leave no title; -1 means there
    // is no dash. "A — B — C" becomes "A — B", because the last dash is the one searched for.
    if (dash > 0)
        title.truncate(dash);
    return title.trimmed();
}
} // namespace

PageLabel describePage(const QString &relativePath, const QString &pageTitle)
{
    for (const Topic &topic : topics()) {
        for (const PageKind &kind : PageKinds) {
            // A topic without this kind of page gives an empty optional, which compares unequal to
            // every path.
            if (entry(topic.number, kind.action) == relativePath)
                return {QString::fromUtf8(topic.title).simplified(), QString::fromUtf8(kind.name)};
        }
    }
    if (relativePath == QStringLiteral("content/1/help.htm"))
        return {withoutBookName(pageTitle), QStringLiteral("Пайдаланушы нұсқаулығы")};
    if (relativePath == QStringLiteral("content/1/glossary.htm"))
        return {withoutBookName(pageTitle), QStringLiteral("Терминдер сөздігі")};
    // With no title left after the cut, the path itself becomes the text of the link.
    return {withoutBookName(pageTitle).isEmpty() ? relativePath : withoutBookName(pageTitle), {}};
}

QString resultsPage(const QString &query, const search::Index &index, const QList<search::Hit> &hits,
                    const QString &textbookFolder)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"kk\"><head><meta charset=\"utf-8\">"
                                  "<title>Іздеу: %1</title><link rel=\"stylesheet\" href=\"style.css\"></head>"
                                  "<body><h1>Іздеу: «%1»</h1>\n")
                       .arg(query.toHtmlEscaped());
    if (hits.isEmpty()) {
        html += QStringLiteral("<p id=\"count\">Ештеңе табылмады. Сөздің басын ғана жазып көріңіз "
                               "немесе басқа сөз іздеңіз.</p>\n");
    } else {
        html += QStringLiteral("<p id=\"count\">Табылған беттер: %1</p>\n<ol class=\"results\">\n").arg(hits.size());
        for (const search::Hit &hit : hits) {
            const auto &page = index.page(hit.page);
            const PageLabel label = describePage(page.path, page.text.title);
            QUrl link = QUrl::fromLocalFile(textbookFolder + u'/' + page.path);
            if (!hit.matchedWord.isEmpty()) {
                QUrlQuery find;
                find.addQueryItem(QString::fromLatin1(findKey), hit.matchedWord);
                link.setQuery(find);
            }
            // The offsets count characters of the raw context, so it is cut first and the three
            // pieces are escaped separately. In "a<b c" with a match at 2 of length 1 this gives
            // "a&lt;<mark>b</mark> c"; escaping the whole line first would shift the match by
            // three characters.
            const QString context = hit.context.left(hit.matchStart).toHtmlEscaped() + QStringLiteral("<mark>")
                                    + hit.context.mid(hit.matchStart, hit.matchLength).toHtmlEscaped()
                                    + QStringLiteral("</mark>")
                                    + hit.context.mid(hit.matchStart + hit.matchLength).toHtmlEscaped();
            // The four values go in through a single arg call, which replaces all the markers in
            // one pass. With chained calls, a "%2" inside a title or a percent-encoded link could
            // be taken for a marker.
            html += QStringLiteral("<li><a href=\"%1\">%2</a>%3<br><span class=\"context\">%4</span></li>\n")
                        .arg(link.toString(QUrl::FullyEncoded).toHtmlEscaped(), label.topic.toHtmlEscaped(),
                             label.kind.isEmpty() || label.kind == label.topic
                                 ? QString()
                                 : QStringLiteral(" — ") + label.kind.toHtmlEscaped(),
                             context);
        }
        html += QStringLiteral("</ol>\n");
    }
    html += QStringLiteral("</body></html>\n");
    return html;
}

QString findWordOf(const QUrl &url)
{
    return QUrlQuery(url).queryItemValue(QString::fromLatin1(findKey), QUrl::FullyDecoded);
}

} // namespace shell
