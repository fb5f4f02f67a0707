// The file topic's text editor: the memo with a Файл menu that opens and
// saves through the file dialogs and writes a numbered copy, a Пішім menu
// that picks the memo's font and background colour through their dialogs,
// and the open file's name in the title and the status bar. Changed text is
// never thrown away without asking: not by Жаңа, Ашу… or closing.
#pragma once

#include "common/TextEditor.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QStatusBar;

namespace fileeditor {

class FileEditorWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileEditorWindow)

public:
    explicit FileEditorWindow(QWidget *parent = nullptr);
    ~FileEditorWindow() override;

    // Replaces the standard dialogs, as a test does.
    void setDialogs(common::EditorDialogs dialogs);

    void mnuNewClick();
    void mnuOpenClick();
    void mnuSaveClick();
    void mnuSaveAsClick();
    void mnuNumberedClick();
    void mnuExitClick();
    void mnuFontClick();
    void mnuColorClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCloseQuery(bool &CanClose);
    // True when the memo's text may go: unchanged, saved on the student's
    // "Иә", or let go on "Жоқ".
    bool mayDiscardText();
    // Writes the memo to the file; false, with the reason shown, when it
    // could not, and the text then still counts as changed.
    bool saveTo(const QString &fileName);
    void showFileName();

    common::EditorDialogs m_dialogs;
    // The open file's full name; empty for a text never saved.
    QString CurrentFile;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *mnuFile = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuOpen = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuSaveAs = nullptr;
    QAction *mnuNumbered = nullptr;
    QAction *N1 = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuFormat = nullptr;
    QAction *mnuFont = nullptr;
    QAction *mnuColor = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *SimpleText = nullptr; // SimplePanel = True: one panel for the whole bar
    QPlainTextEdit *Memo1 = nullptr;
};

} // namespace fileeditor
