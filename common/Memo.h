// The text editors' memo: a plain text field whose every way of pasting (a
// menu's "Қою", the field's own menu, Ctrl+V, Shift+Insert, a middle click,
// a drop) takes the plain text offered and nothing else. Qt 6.4's text
// control reads the first format of whatever the clipboard offers without
// looking whether there is one, and crashes on an empty offer: an X
// clipboard whose owner has gone away, or one that was never set. Here the
// offer is read once, as plain text, and an offer with none changes nothing.
// Tab leaves the memo for the next control, as the course's memos do.
#pragma once

#include <QPlainTextEdit>

namespace common {

class Memo : public QPlainTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Memo)

public:
    explicit Memo(QWidget *parent = nullptr);
    ~Memo() override;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace common
