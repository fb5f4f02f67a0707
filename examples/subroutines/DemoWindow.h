// What the three windows of the subroutines demo have in common: a tool
// window centred on the screen in the demo's font, whose closing ends the
// whole program at once (the modal second and third windows included), so
// that no hidden window keeps it running.
#pragma once

#include <QWidget>

namespace common {
class ClickableLabel;
}

namespace subroutines {

class DemoWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DemoWindow)

public:
    // objectName is the form's name ("Form1"); the client size and caption
    // are the window's own.
    DemoWindow(const QString &objectName, QSize clientSize, const QString &caption, QWidget *parent);
    ~DemoWindow() override;

    // Ends the program at once.
    void FormClose();

Q_SIGNALS:
    // The student clicked "Келесi": the program shows the next window.
    void nextRequested();

protected:
    // The "Келесi" label of the first two windows at its place: Times New
    // Roman 19 px bold, maroon, with the hand cursor; a click runs Label1Click.
    common::ClickableLabel *makeNextLabel(QPoint place);
    // "Келесi" clicked: asks the program for the next window.
    void Label1Click();
    void closeEvent(QCloseEvent *event) override;
};

} // namespace subroutines
