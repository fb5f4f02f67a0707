// Records and closes the message boxes a window under test shows, so that a
// test can click a button that opens one and then check what it said.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

class ModalCatcher : public QObject
{
    Q_OBJECT

public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QRect geometry; // on the screen, frame included
        QMessageBox::StandardButtons buttons;
    };

    enum Catch {
        MessageBoxes, // other modal windows are left to the test
        AllModals,    // also other modal windows: recorded by their title, hidden
    };

    // Starts watching at once; every message box that becomes the active
    // modal widget is recorded and accepted.
    explicit ModalCatcher(QObject *parent = nullptr) : ModalCatcher(MessageBoxes, parent) { }
    explicit ModalCatcher(Catch what, QObject *parent = nullptr);

    // The button to press in every box that has it (a question's "Yes", "No"
    // or "Cancel"); boxes without it are accepted as before.
    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }

    const QList<Box> &boxes() const { return m_boxes; }
    QStringList texts() const;

private:
    void poll();

    Catch m_catch;
    QTimer m_timer;
    QList<Box> m_boxes;
    QMessageBox::StandardButton m_answer = QMessageBox::NoButton;
};
