// Pasting as plain text only; Qt's own insertion is never reached, so the
// text control never meets an offer it cannot read.
#include "common/Memo.h"

#include <QMimeData>

namespace common {

namespace {
// The offer's plain text; empty when it has none (no formats at all, only a
// picture, or an owner that no longer answers).
QString plainTextOf(const QMimeData *source)
{
    if (!source || !source->hasText())
        return {};
    return source->text();
}
} // namespace

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    // Tab goes on to the next control, as in the course's memos (WantTabs
    // off); a keyboard user is never caught in the text.
    setTabChangesFocus(true);
}

Memo::~Memo() = default;

bool Memo::canInsertFromMimeData(const QMimeData *source) const
{
    return !plainTextOf(source).isEmpty();
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    const QString text = plainTextOf(source);
    if (text.isEmpty())
        return;
    // One step to undo, as a typed paste is; the selection is replaced.
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace common
