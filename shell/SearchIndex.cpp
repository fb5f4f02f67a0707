/*
 * Turns HTML pages into plain text and answers word queries over them from memory. Index::build
 * reads the page files, pageText parses each with Gumbo and walks the tree, and Index::add stores
 * the text beside folded copies and word positions. Index::search folds the query the same way,
 * keeps the pages where each query word begins some word of the text or title, scores them and
 * cuts a line of context. It matches on the folded text but quotes from the unfolded one, so both
 * must keep the same length and positions.
 */
#include "shell/SearchIndex.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <gumbo.h>

#include <algorithm>

namespace shell::search {

namespace {

// Must return exactly one QChar for one QChar, because fold() and the positions in search() depend
// on it. Lowering comes first, so the cases need only small letters: Қ becomes қ, then к.
QChar foldChar(QChar c)
{
    const QChar lower = c.toLower();
    switch (lower.unicode()) {
    case 0x04D9: return QChar(0x0430); // ә → а
    case 0x0493: return QChar(0x0433); // ғ → г
    case 0x049B: return QChar(0x043A); // қ → к
    case 0x04A3: return QChar(0x043D); // ң → н
    case 0x04E9: return QChar(0x043E); // ө → о
    case 0x04B1: return QChar(0x0443); // ұ → у
    case 0x04AF: return QChar(0x0443); // ү → у
    case 0x04BB: return QChar(0x0445); // һ → х
    case 0x0456: return QChar(0x0438); // і → и
    case 0x0451: return QChar(0x0435); // ё → е
    default: return lower;
    }
}

// Marks count as word characters so that a letter followed by a combining mark does not split its
// word in two.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// The words of the folded text in sorted order, for prefix look-ups.
QStringList sortedWords(const QString &folded)
{
    QStringList list;
    for (const Word &w : words(folded))
        list.append(folded.mid(w.position, w.length));
    list.sort();
    return list;
}

// How many words of the sorted list start with the prefix.
qsizetype prefixCount(const QStringList &sorted, const QString &prefix)
{
    // Strings that share a prefix stand together in a sorted list, beginning at the first one not
    // less than the prefix. For "масс" in "массив", "массивтер", "мен" the scan starts at index 0,
    // stops at "мен" and gives 2.
    const auto first = std::lower_bound(sorted.cbegin(), sorted.cend(), prefix);
    auto last = first;
    while (last != sorted.cend() && last->startsWith(prefix))
        ++last;
    return last - first;
}

// Elements that start a line of their own in what a reader sees.
bool isBlock(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_P: case GUMBO_TAG_DIV: case GUMBO_TAG_BR: case GUMBO_TAG_LI: case GUMBO_TAG_UL:
    case GUMBO_TAG_OL: case GUMBO_TAG_TR: case GUMBO_TAG_TABLE: case GUMBO_TAG_PRE: case GUMBO_TAG_H1:
    case GUMBO_TAG_H2: case GUMBO_TAG_H3: case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6:
    case GUMBO_TAG_SECTION: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_HEADER: case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_NAV: case GUMBO_TAG_DT: case GUMBO_TAG_DD: case GUMBO_TAG_DL: case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_FIGURE: case GUMBO_TAG_FIGCAPTION: case GUMBO_TAG_CAPTION: case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_MAIN: case GUMBO_TAG_DETAILS: case GUMBO_TAG_SUMMARY: case GUMBO_TAG_HR:
        return true;
    default:
        return false;
    }
}

bool isHeading(GumboTag tag)
{
    return tag == GUMBO_TAG_H1 || tag == GUMBO_TAG_H2 || tag == GUMBO_TAG_H3 || tag == GUMBO_TAG_H4
        || tag == GUMBO_TAG_H5 || tag == GUMBO_TAG_H6;
}

// Walks the tree an HTML5 parser made of the page, the way a browser shows it.
class TextWalker
{
public:
    // The headings fill up during walk(); title and text are set only by finish(), which has to
    // run after the walk.
    PageText page;

    void walk(const GumboNode *node)
    {
        switch (node->type) {
        case GUMBO_NODE_DOCUMENT:
            walkChildren(&node->v.document.children);
            return;
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            // Title text goes to its own buffer, so a word that occurs only in the title is not
            // counted as a match in the text.
            append(m_inTitle ? m_title : m_text, QString::fromUtf8(node->v.text.text));
            return;
        case GUMBO_NODE_ELEMENT:
            break;
        default: // comments, templates
            return;
        }
        const GumboTag tag = node->v.element.tag;
        if (tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_TEMPLATE)
            return;
        if (tag == GUMBO_TAG_TITLE) {
            m_inTitle = true;
            walkChildren(&node->v.element.children);
            m_inTitle = false;
            return;
        }
        const bool block = isBlock(tag);
        // A heading nested in another is not collected separately; its text joins the outer one,
        // which alone resets the flag and the buffer.
        const bool heading = isHeading(tag) && !m_inHeading;
        if (block)
            breakLine();
        // Cells do not break the line, so a blank keeps neighbours apart: cells "a" and "b" give
        // "a b", not "ab". At the start of a row append() drops it outside pre, since a newline
        // comes before it.
        if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH)
            append(m_text, u" ");
        if (tag == GUMBO_TAG_PRE)
            ++m_preDepth;
        if (heading)
            m_inHeading = true;
        walkChildren(&node->v.element.children);
        if (heading) {
            m_inHeading = false;
            const QString text = m_heading.simplified();
            if (!text.isEmpty())
                page.headings.append(text);
            m_heading.clear();
        }
        if (tag == GUMBO_TAG_PRE)
            --m_preDepth;
        if (block)
            breakLine();
    }

    void finish()
    {
        breakLine();
        page.title = m_title.simplified();
        page.text = m_text.trimmed();
    }

private:
    void walkChildren(const GumboVector *children)
    {
        for (unsigned i = 0; i < children->length; ++i)
            walk(static_cast<const GumboNode *>(children->data[i]));
    }

    // Outside pre, a run of blanks becomes one space, and none is added at the start of the buffer
    // or after a newline. While a heading is open, its characters are copied to m_heading too, so
    // they land in both places.
    void append(QString &target, QStringView piece)
    {
        const bool text = &target == &m_text;
        for (QChar c : piece) {
            // Code keeps its lines and indentation; elsewhere blanks fold.
            if (m_preDepth > 0 && text && (c == u'\n' || c == u' ')) {
                target += c;
            } else if (c.isSpace()) {
                if (!target.isEmpty() && !target.back().isSpace())
                    target += u' ';
            } else {
                target += c;
            }
            if (m_inHeading && text)
                m_heading += c.isSpace() ? QChar(u' ') : c;
        }
    }

    // Adds at most one newline, so nested or adjacent blocks leave no empty lines: the end of a
    // list item and the end of its list together give one break. Trailing spaces go first, or they
    // would hide a newline already there.
    void breakLine()
    {
        while (!m_text.isEmpty() && m_text.back() == u' ')
            m_text.chop(1);
        if (!m_text.isEmpty() && m_text.back() != u'\n')
            m_text += u'\n';
    }

    QString m_text;
    QString m_title;
    QString m_heading;
    bool m_inTitle = false;
    bool m_inHeading = false;
    // A depth, not a flag, so that leaving an inner pre does not end the outer one.
    int m_preDepth = 0;
};

} // namespace

QString fold(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (QChar c : text)
        *out++ = foldChar(c);
    return folded;
}

QList<Word> words(QStringView text)
{
    QList<Word> found;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && !isWordChar(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && isWordChar(text[i]))
            ++i;
        // False only when the text ends in separators, where the last pass finds no word.
        if (i > start)
            found.append({start, i - start});
    }
    return found;
}

QStringList queryWords(QStringView query)
{
    const QString folded = fold(query);
    QStringList list;
    for (const Word &w : words(folded)) {
        const QString word = folded.mid(w.position, w.length);
        // Compared after folding, so "Қала қала" gives one word and does not score twice.
        if (!list.contains(word))
            list.append(word);
    }
    return list;
}

PageText pageText(QStringView html)
{
    // The parse tree keeps pointers into this buffer, so it must outlive the tree. The walker
    // copies what it needs, which is why finish() can run after the tree is destroyed.
    const QByteArray utf8 = html.toUtf8();
    GumboOutput *tree = gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size()));
    TextWalker walker;
    walker.walk(tree->document);
    gumbo_destroy_output(&kGumboDefaultOptions, tree);
    walker.finish();
    return walker.page;
}

void Index::add(QString path, PageText text)
{
    Page page;
    page.path = std::move(path);
    page.folded = fold(text.text);
    page.words = words(page.folded);
    page.foldedTitle = fold(text.title);
    page.foldedHeadings = fold(text.headings.join(u'\n'));
    // Moved last, because the folded fields above are made from text.
    page.text = std::move(text);
    m_pages.append(std::move(page));
}

QList<Hit> Index::search(QStringView query) const
{
    const QStringList wanted = queryWords(query);
    QList<Hit> hits;
    if (wanted.isEmpty())
        return hits;

    for (int p = 0; p < m_pages.size(); ++p) {
        const Page &page = m_pages.at(p);
        // Sorted word lists are built per search: cheaper in memory than
        // keeping them, and the whole book is a few hundred kilobytes.
        const QStringList title = sortedWords(page.foldedTitle);
        const QStringList headings = sortedWords(page.foldedHeadings);
        int score = 0;
        qsizetype firstMatch = -1;
        qsizetype firstLength = 0;
        bool all = true;
        for (const QString &q : wanted) {
            qsizetype inText = 0;
            for (const Word &w : page.words) {
                if (QStringView(page.folded).mid(w.position, w.length).startsWith(q)) {
                    // Words are in text order, so only the first hit of each query word can be the
                    // earliest. The length kept is that of the whole page word: "массив" finding
                    // "массивтермен" gives 12, not 6.
                    if (inText == 0 && (firstMatch < 0 || w.position < firstMatch)) {
                        firstMatch = w.position;
                        firstLength = w.length;
                    }
                    ++inText;
                }
            }
            const qsizetype inTitle = prefixCount(title, q);
            const qsizetype inHeadings = prefixCount(headings, q);
            // Headings are not tested here, since pageText() puts their words in the text as well.
            if (inText == 0 && inTitle == 0) {
                all = false;
                break;
            }
            // The caps keep the title on top: without a title match a query word earns at most 60
            // + 10 = 70, below the 100 for the title. One title match, two in headings and fifteen
            // in the text give 100 + 40 + 10 = 150.
            score += int(100 * std::min<qsizetype>(inTitle, 1) + 20 * std::min<qsizetype>(inHeadings, 3)
                         + std::min<qsizetype>(inText, 10));
        }
        if (!all)
            continue;

        Hit hit;
        hit.page = p;
        hit.score = score;
        if (firstMatch >= 0) {
            const QString &text = page.text.text;
            // On the first line lastIndexOf gives -1, so the start becomes 0.
            qsizetype lineStart = text.lastIndexOf(u'\n', firstMatch) + 1;
            qsizetype lineEnd = text.indexOf(u'\n', firstMatch);
            if (lineEnd < 0)
                lineEnd = text.size();
            // A line of context: up to 60 characters before the match and
            // 100 after, cut at word boundaries.
            qsizetype from = std::max(lineStart, firstMatch - 60);
            // Moves forward to the start of a word, at the latest to the match itself. The loop
            // for the end moves back in the same way, but never into the match.
            while (from > lineStart && from < firstMatch && !text[from - 1].isSpace())
                ++from;
            qsizetype to = std::min(lineEnd, firstMatch + firstLength + 100);
            while (to < lineEnd && !text[to].isSpace() && to > firstMatch + firstLength)
                --to;
            QString context = text.mid(from, to - from);
            hit.matchStart = firstMatch - from;
            if (from > lineStart) {
                context.prepend(u'…');
                // The ellipsis is one character, so the match shifts by one: a match at 200 with
                // from at 143 starts at 57, then 58.
                ++hit.matchStart;
            }
            if (to < lineEnd)
                context.append(u'…');
            hit.context = context;
            hit.matchLength = firstLength;
            hit.matchedWord = text.mid(firstMatch, firstLength);
        } else {
            // Each query word was found only in the title, so the title serves as context and the
            // match length stays 0.
            hit.context = page.text.title;
        }
        hits.append(hit);
    }
    // Stable, so pages with equal scores keep their index order, which build() makes the path
    // order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) { return a.score > b.score; });
    return hits;
}

Index Index::build(const QString &textbookFolder)
{
    Index index;
    const QString contentFolder = textbookFolder + QStringLiteral("/content");
    QStringList files;
    QDirIterator it(contentFolder, {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // The directory iterator promises no order; sorting makes page numbers repeatable for the same
    // files.
    files.sort();
    for (const QString &file : files) {
        QFile page(file);
        // Pages are small; anything far larger is not one of ours to read.
        if (page.size() > 4 * 1024 * 1024 || !page.open(QIODevice::ReadOnly))
            continue;
        // Cuts the folder and the slash after it: with "/book", "/book/content/a.htm" is stored as
        // "content/a.htm".
        index.add(file.mid(textbookFolder.size() + 1), pageText(QString::fromUtf8(page.readAll())));
    }
    return index;
}

} // namespace shell::search
