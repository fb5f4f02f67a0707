// The text editor of the menus topic: a memo filling the window, the main
// menu (Файл, Пішім, Анықтама), the memo's context menu, a tool bar of three
// buttons with hints and a status bar with the line count. Text that has
// been changed is never thrown away without asking.
#pragma once

#include "common/TextEditor.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace editor {

class EditorWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditorWindow)

public:
    explicit EditorWindow(QWidget *parent = nullptr);
    ~EditorWindow() override;

    // Replaces the standard dialogs, as a test does.
    void setDialogs(common::EditorDialogs dialogs);

    void mnuNewClick();
    void mnuExitClick();
    void mnuWrapClick();
    void mnuBoldClick();
    void mnuAboutClick();
    void pmSelectAllClick();
    void pmCopyClick();
    void pmPasteClick();
    void Memo1Change();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormCloseQuery(bool &CanClose);
    // True when the memo's text may go: unchanged, empty, saved on the
    // student's "Иә", or let go on "Жоқ".
    bool mayDiscardText();
    // "Иә": this editor has no file of its own, a copy is saved where the
    // student says; false when cancelled or failed.
    bool saveCopy();

    common::EditorDialogs m_dialogs;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *mnuFile = nullptr;
    QAction *mnuNew = nullptr;
    QAction *N1 = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuFormat = nullptr;
    QAction *mnuWrap = nullptr;
    QAction *mnuBold = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuAbout = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *pmSelectAll = nullptr;
    QAction *pmCopy = nullptr;
    QAction *pmPaste = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolButton *ToolButton1 = nullptr;
    QToolButton *ToolButton2 = nullptr;
    QAction *ToolButton3 = nullptr; // the separator
    QToolButton *ToolButton4 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    std::array<QLabel *, 2> Panels{};
    QPlainTextEdit *Memo1 = nullptr;
};

} // namespace editor
