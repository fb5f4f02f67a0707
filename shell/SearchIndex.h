// Search across the textbook's pages for a Kazakh reader: the folding and
// matching rules, the text of a page, and the in-memory index that the
// textbook window builds on the first search. No widgets.
//
// Folding makes a word typed on a Russian keyboard layout find the Kazakh
// one: case is ignored and ә ғ қ ң ө ұ ү һ і fold to а г к н о у у х и (ё to е),
// on both sides. A query word matches the start of a word, since Kazakh adds
// suffixes ("массив" finds "массивтермен"); every query word must occur.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace shell::search {

// The folded form of the text, one character for one, so that positions in
// the folded text are positions in the text.
QString fold(QStringView text);

// A word: a run of letters and digits (an apostrophe or a hyphen inside a
// word splits it, as a reader would type either half).
struct Word
{
    qsizetype position;
    qsizetype length;
};
QList<Word> words(QStringView text);

// The folded words of a query, in order, without repeats.
QStringList queryWords(QStringView query);

// What a reader sees of a page: its title, its headings and its text, with
// the markup, scripts and styles taken out and character references decoded.
struct PageText
{
    QString title;
    QStringList headings;
    QString text; // headings included, blocks separated by newlines
};
PageText pageText(QStringView html);

// One page found: how well it matched, a line of context around the first
// match in the text and where the match lies in that line.
struct Hit
{
    int page = -1;
    int score = 0;
    QString context;
    qsizetype matchStart = 0;
    qsizetype matchLength = 0;
    QString matchedWord; // the page's own word, as the in-page find must look for it
};

class Index
{
public:
    struct Page
    {
        QString path;  // relative to the textbook folder, with "/"
        PageText text;
        QString folded; // fold(text.text)
        QList<Word> words;
        QString foldedTitle;
        QString foldedHeadings;
    };

    void add(QString path, PageText text);
    int size() const { return int(m_pages.size()); }
    const Page &page(int i) const { return m_pages.at(i); }

    // The pages holding every word of the query, best first: a word in the
    // title counts above one in a heading, which counts above the text.
    QList<Hit> search(QStringView query) const;

    // Every *.htm and *.html file below folder/content, including pages a
    // teacher added; unreadable files are passed over.
    static Index build(const QString &textbookFolder);

private:
    QList<Page> m_pages;
};

} // namespace shell::search
