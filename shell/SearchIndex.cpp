#include "shell/SearchIndex.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace shell::search {

namespace {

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
    const auto first = std::lower_bound(sorted.cbegin(), sorted.cend(), prefix);
    auto last = first;
    while (last != sorted.cend() && last->startsWith(prefix))
        ++last;
    return last - first;
}

// Character references the pages use; anything else stays as written.
QString decodeReference(QStringView name)
{
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X')
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF)
            return QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        return {};
    }
    static const QHash<QString, QString> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},      {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},       {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},     {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("laquo"), QStringLiteral("«")},    {QStringLiteral("raquo"), QStringLiteral("»")},
        {QStringLiteral("mdash"), QStringLiteral("—")},    {QStringLiteral("ndash"), QStringLiteral("–")},
        {QStringLiteral("hellip"), QStringLiteral("…")},   {QStringLiteral("copy"), QStringLiteral("©")},
        {QStringLiteral("times"), QStringLiteral("×")},    {QStringLiteral("rarr"), QStringLiteral("→")},
        {QStringLiteral("larr"), QStringLiteral("←")},     {QStringLiteral("le"), QStringLiteral("≤")},
        {QStringLiteral("ge"), QStringLiteral("≥")},       {QStringLiteral("ne"), QStringLiteral("≠")},
    };
    return named.value(name.toString());
}

bool isBlockTag(QStringView name)
{
    static const QStringList blocks = {
        QStringLiteral("p"),       QStringLiteral("div"),     QStringLiteral("br"),      QStringLiteral("li"),
        QStringLiteral("ul"),      QStringLiteral("ol"),      QStringLiteral("tr"),      QStringLiteral("table"),
        QStringLiteral("pre"),     QStringLiteral("h1"),      QStringLiteral("h2"),      QStringLiteral("h3"),
        QStringLiteral("h4"),      QStringLiteral("h5"),      QStringLiteral("h6"),      QStringLiteral("section"),
        QStringLiteral("article"), QStringLiteral("header"),  QStringLiteral("footer"),  QStringLiteral("nav"),
        QStringLiteral("dt"),      QStringLiteral("dd"),      QStringLiteral("dl"),      QStringLiteral("blockquote"),
        QStringLiteral("figure"),  QStringLiteral("figcaption"), QStringLiteral("caption"), QStringLiteral("aside"),
        QStringLiteral("main"),    QStringLiteral("details"), QStringLiteral("summary"), QStringLiteral("hr"),
    };
    return blocks.contains(name);
}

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
        if (!list.contains(word))
            list.append(word);
    }
    return list;
}

PageText pageText(QStringView html)
{
    PageText page;
    QString text;
    QString heading;
    QString title;
    enum class Into { Text, Title } into = Into::Text;
    bool inHeading = false;
    int preDepth = 0;

    const auto append = [&](QStringView piece) {
        QString &target = into == Into::Title ? title : text;
        for (QChar c : piece) {
            // Code keeps its lines and indentation; elsewhere blanks fold.
            if (preDepth > 0 && into == Into::Text && (c == u'\n' || c == u' ')) {
                target += c;
            } else if (c.isSpace()) {
                if (!target.isEmpty() && !target.back().isSpace())
                    target += u' ';
            } else {
                target += c;
            }
            if (inHeading && into == Into::Text)
                heading += c.isSpace() ? QChar(u' ') : c;
        }
    };
    const auto breakLine = [&] {
        while (!text.isEmpty() && text.back() == u' ')
            text.chop(1);
        if (!text.isEmpty() && text.back() != u'\n')
            text += u'\n';
    };

    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html[i];
        if (c == u'<') {
            if (html.mid(i, 4) == u"<!--") {
                const qsizetype end = html.indexOf(u"-->", i + 4);
                i = end < 0 ? n : end + 3;
                continue;
            }
            const qsizetype end = html.indexOf(u'>', i + 1);
            if (end < 0)
                break;
            QStringView tag = html.mid(i + 1, end - i - 1);
            i = end + 1;
            const bool closing = tag.startsWith(u'/');
            if (closing)
                tag = tag.mid(1);
            qsizetype nameEnd = 0;
            while (nameEnd < tag.size() && (tag[nameEnd].isLetterOrNumber()))
                ++nameEnd;
            const QString name = tag.left(nameEnd).toString().toLower();
            if (!closing && (name == u"script" || name == u"style")) {
                const qsizetype close = html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
                i = close < 0 ? n : close;
                continue;
            }
            if (name == u"title") {
                into = closing ? Into::Text : Into::Title;
                continue;
            }
            if (name == u"pre")
                preDepth = std::max(0, preDepth + (closing ? -1 : 1));
            const bool isHeading = name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6';
            if (isHeading) {
                if (closing && inHeading) {
                    const QString h = heading.simplified();
                    if (!h.isEmpty())
                        page.headings.append(h);
                    heading.clear();
                }
                inHeading = !closing;
            }
            if (isBlockTag(name))
                breakLine();
            else if (name == u"td" || name == u"th")
                append(u" ");
            continue;
        }
        if (c == u'&') {
            const qsizetype semi = html.indexOf(u';', i + 1);
            if (semi > i + 1 && semi - i <= 10) {
                const QString decoded = decodeReference(html.mid(i + 1, semi - i - 1));
                if (!decoded.isEmpty()) {
                    append(decoded);
                    i = semi + 1;
                    continue;
                }
            }
        }
        // A run of plain text at once.
        qsizetype run = i;
        while (run < n && html[run] != u'<' && html[run] != u'&')
            ++run;
        if (run == i)
            run = i + 1;
        append(html.mid(i, run - i));
        i = run;
    }
    breakLine();
    page.title = title.simplified();
    page.text = text.trimmed();
    return page;
}

void Index::add(QString path, PageText text)
{
    Page page;
    page.path = std::move(path);
    page.folded = fold(text.text);
    page.words = words(page.folded);
    page.foldedTitle = fold(text.title);
    page.foldedHeadings = fold(text.headings.join(u'\n'));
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
                    if (inText == 0 && (firstMatch < 0 || w.position < firstMatch)) {
                        firstMatch = w.position;
                        firstLength = w.length;
                    }
                    ++inText;
                }
            }
            const qsizetype inTitle = prefixCount(title, q);
            const qsizetype inHeadings = prefixCount(headings, q);
            if (inText == 0 && inTitle == 0) {
                all = false;
                break;
            }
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
            qsizetype lineStart = text.lastIndexOf(u'\n', firstMatch) + 1;
            qsizetype lineEnd = text.indexOf(u'\n', firstMatch);
            if (lineEnd < 0)
                lineEnd = text.size();
            // A line of context: up to 60 characters before the match and
            // 100 after, cut at word boundaries.
            qsizetype from = std::max(lineStart, firstMatch - 60);
            while (from > lineStart && from < firstMatch && !text[from - 1].isSpace())
                ++from;
            qsizetype to = std::min(lineEnd, firstMatch + firstLength + 100);
            while (to < lineEnd && !text[to].isSpace() && to > firstMatch + firstLength)
                --to;
            QString context = text.mid(from, to - from);
            hit.matchStart = firstMatch - from;
            if (from > lineStart) {
                context.prepend(u'…');
                ++hit.matchStart;
            }
            if (to < lineEnd)
                context.append(u'…');
            hit.context = context;
            hit.matchLength = firstLength;
            hit.matchedWord = text.mid(firstMatch, firstLength);
        } else {
            hit.context = page.text.title;
        }
        hits.append(hit);
    }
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
    files.sort();
    for (const QString &file : files) {
        QFile page(file);
        // Pages are small; anything far larger is not one of ours to read.
        if (page.size() > 4 * 1024 * 1024 || !page.open(QIODevice::ReadOnly))
            continue;
        index.add(file.mid(textbookFolder.size() + 1), pageText(QString::fromUtf8(page.readAll())));
    }
    return index;
}

} // namespace shell::search
