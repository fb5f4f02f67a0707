// The standard dialogs set up as the editor pages set them up: the same
// filter for opening and saving, "txt" as the default extension, an existing
// file required for opening and a question before one is replaced.
#include "common/TextEditor.h"

#include "common/FileFolders.h"
#include "common/Memo.h"
#include "common/Messages.h"
#include "common/Window.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace common {

namespace {
const QStringList fileFilter{QStringLiteral("Мәтіндік файлдар (*.txt)"), QStringLiteral("Барлық файлдар (*)")};

// Returns the chosen path, or an empty string when the dialog is cancelled; the folder is
// remembered only after a choice, so cancelling leaves the next start folder alone.
QString askFileName(QWidget *parent, QFileDialog::AcceptMode mode, const DialogFolder &folder)
{
    QFileDialog dialog(parent);
    dialog.setDirectory(folder.start());
    dialog.setAcceptMode(mode);
    dialog.setNameFilters(fileFilter);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setWindowTitle(QStringLiteral("Ашу"));
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setWindowTitle(QStringLiteral("Сақтау"));
        dialog.setFileMode(QFileDialog::AnyFile);
        // Added only to a name typed without a suffix: "notes" comes back as "notes.txt", while
        // "notes.md" stays as it is.
        dialog.setDefaultSuffix(QStringLiteral("txt"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    folder.remember(chosen);
    return chosen;
}
} // namespace

// The two file callbacks capture the folder by value because they outlive this function's local; a
// reference would dangle as soon as the dialogs are returned.
EditorDialogs standardDialogs(const QString &program)
{
    EditorDialogs dialogs;
    const DialogFolder folder(program);
    dialogs.openFileName = [folder](QWidget *parent) { return askFileName(parent, QFileDialog::AcceptOpen, folder); };
    dialogs.saveFileName = [folder](QWidget *parent) { return askFileName(parent, QFileDialog::AcceptSave, folder); };
    dialogs.font = [](QWidget *parent, const QFont &current) -> std::optional<QFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, current, parent, QStringLiteral("Қаріп"));
        // On cancel getFont() still returns a usable font, the current one, so only ok tells a
        // choice from a cancel.
        return ok ? std::optional(chosen) : std::nullopt;
    };
    dialogs.colour = [](QWidget *parent, const QColor &current) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(current, parent, QStringLiteral("Өң түсі"));
        // Here the colour itself carries the answer: a cancelled dialog gives an invalid one.
        return chosen.isValid() ? std::optional(chosen) : std::nullopt;
    };
    return dialogs;
}

SaveAnswer askToSaveChanges(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, programTitle(), QStringLiteral("Мәтін өзгертілді. Сақталсын ба?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Иә"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Жоқ"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Болдырмау"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box counts as Cancel, so dismissing the question never discards the
    // text.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveAnswer::Save;
    case QMessageBox::No:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

// True means the caller may go on to replace or close the text. An unmodified document passes
// without a question; otherwise the answer decides, and for Save the result of save() does, so it
// must return false when the text was not written, or the caller would go on and lose it.
bool mayDiscardText(QWidget *parent, const QPlainTextEdit *memo, const std::function<bool()> &save)
{
    if (!memo->document()->isModified())
        return true;
    switch (askToSaveChanges(parent)) {
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Save:
        break;
    }
    return save();
}

Memo *makeEditorMemo(QMainWindow *window, bool wordWrap)
{
    auto *memo = new Memo(window);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setAccessibleName(QStringLiteral("Мәтін"));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(memo, wordWrap);
    // The window takes ownership of the memo here and stretches it over its central area, so the
    // caller must not delete the returned pointer.
    window->setCentralWidget(memo);
    memo->setFocus();
    setupWindow(window, Border::Sizeable, {520, 360});
    centreOnFirstShow(window);
    return memo;
}

// Wrap mode and scroll bar change together: wrapped lines end at the memo's width and leave
// nothing to scroll sideways, while unwrapped ones can run past it and need the bar.
void setWordWrap(QPlainTextEdit *memo, bool wrap)
{
    memo->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

// The menu owns the returned action. An empty shortcut leaves the item without a key, and a null
// icon leaves it without a picture.
QAction *menuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut,
                  const QIcon &icon)
{
    QAction *item = menu->addAction(icon, caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
}

} // namespace common
