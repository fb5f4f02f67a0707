// What the two text editors share: the standard dialogs they ask the
// student with (file names, a font and a colour), the question before
// changed text is thrown away and what each answer does, and the way their
// menu items are made. The dialogs are reached through one replaceable set
// of functions, so a test answers them without a native dialog.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace common {

struct EditorDialogs
{
    // The file to open (the open dialog: text files first, the file must
    // exist) or to save to (the save dialog: ".txt" added to a bare name,
    // asks before replacing a file); empty when the student cancels.
    std::function<QString(QWidget *parent)> openFileName;
    std::function<QString(QWidget *parent)> saveFileName;
    // The font and the colour chosen from the given ones; nothing on cancel.
    std::function<std::optional<QFont>(QWidget *parent, const QFont &current)> font;
    std::function<std::optional<QColor>(QWidget *parent, const QColor &current)> colour;
};

// The real dialogs: Qt's file, font and colour dialogs. The file dialogs
// start in the student's documents folder or where this program's last one
// was used (kept under the program's name), never in the textbook folder.
EditorDialogs standardDialogs(const QString &program);

// The answer to "Мәтін өзгертілді. Сақталсын ба?".
enum class SaveAnswer { Save, Discard, Cancel };

// Asks it in a modal box with "Иә", "Жоқ" and "Болдырмау"; Esc and the
// close box answer Cancel.
SaveAnswer askToSaveChanges(QWidget *parent);

// True when the memo's text may go: unchanged, let go on "Жоқ", or saved
// on "Иә" (save says whether it was); false on "Болдырмау".
bool mayDiscardText(QWidget *parent, const QPlainTextEdit *memo, const std::function<bool()> &save);

class Memo;

// The editor's window as both pages build it: the memo Memo1 ("Мәтін")
// filling a sizeable 520 × 360 window, centred when first shown, with the
// keyboard focus; its words wrapped or not.
Memo *makeEditorMemo(QMainWindow *window, bool wordWrap);

// Word wrap on (no horizontal scroll bar) or off (a horizontal scroll bar
// always there); the vertical scroll bar is always there.
void setWordWrap(QPlainTextEdit *memo, bool wrap);

// A menu item named as its component, with its caption, shortcut and picture.
QAction *menuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut = {},
                  const QIcon &icon = {});

} // namespace common
