/*
 * Looks up page kinds in the table and builds a PDF path from a page's title and kind.
 */
#include "shell/PageNames.h"

#include <QDir>

namespace shell {

std::optional<PageKind> pageKind(Action action)
{
    for (const PageKind &kind : PageKinds)
        if (kind.action == action)
            return kind;
    return std::nullopt;
}

QString pdfFileName(const QString &folder, const QString &title, const QString &kind)
{
    QString name = title;
    // The tree page shares the theory page's shown name, so both keep the bare title.
    if (!kind.isEmpty() && kind != QString::fromUtf8(pageKind(Action::Theory)->name) && kind != title)
        name += QStringLiteral(" — ") + kind;
    // The files may be carried to a Windows computer on a memory stick.
    for (QChar &c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u' ';
    // Collapses the spaces left by replaced characters: "a: b?" becomes "a b".
    name = name.simplified();
    // A title of dots alone ends up empty here and takes the fallback name.
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("Ондаскор");
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

} // namespace shell
