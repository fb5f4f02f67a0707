// The runaway game's window: the "Бас мені!" counter, the "Ұстап көр!"
// button that runs from the pointer within the free area below the other
// controls, and the field whose text becomes the window's title.
#pragma once

#include <QRect>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRandomGenerator;

namespace runaway {

class RunawayWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RunawayWindow)

public:
    explicit RunawayWindow(QWidget *parent = nullptr);
    ~RunawayWindow() override;

    // Where "Ұстап көр!" may run: the client area below the field, so that
    // it never hides under another control.
    QRect escapeArea() const;

    void FormCreate();
    // Counts one more press and shows the count in Label1.
    void Button1Click();
    // The pointer moved over Button2 (at pointer, in window coordinates):
    // the button jumps to a random place in the escape area.
    void Button2MouseMove(QPoint pointer);
    // The window's title follows the field.
    void Edit1Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;

    int Count = 0; // how often "Бас мені!" was pressed
    QRandomGenerator *m_random = nullptr;
};

} // namespace runaway
