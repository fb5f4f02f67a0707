// The start screen, the shell's main window: it fades in, blinks the title
// and offers the textbook, the authors, help and closing; what the student
// picks is asked of the window's owner.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace common {
class ClickableLabel;
class SpeedButton;
}

namespace shell {

class StartScreen : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartScreen)

public:
    explicit StartScreen(QWidget *parent = nullptr);
    ~StartScreen() override;

    // The window's opacity, 0 (transparent) to 255; it fades in to 250.
    quint8 alphaBlendValue() const { return AlphaBlendValue; }
    // Ticks of the blink timer since the title last turned blue.
    int blinkCounter() const { return BlinkCounter; }

    // The timers' handlers: one fade-in step, one blink step.
    void Timer1Timer();
    void Timer2Timer();

Q_SIGNALS:
    // "Ашу": the textbook window.
    void textbookRequested();
    // "Авторы ": the About window.
    void aboutRequested();
    // " Көмек  ": the Help window.
    void helpRequested();
    // The first frame of the start screen has been painted.
    void firstFramePainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void TntSpeedButton2Click();
    void TntSpeedButton1Click();
    void Label1Click();
    void TntLabel1Click();
    void setTitleColour(const QColor &colour);

    quint8 AlphaBlendValue = 0;
    int BlinkCounter = 0;
    QWidget *m_client;
    QColor m_titleColour;
    bool m_painted = false;

    QLabel *Image3;
    QLabel *TntLabel4;
    QLabel *TntLabel3;
    QLabel *TntLabel5;
    common::ClickableLabel *Label2;
    common::ClickableLabel *TntLabel1;
    common::SpeedButton *TntSpeedButton2;
    common::SpeedButton *TntSpeedButton1;
    QLabel *TntLabel6;
    QTimer *Timer1;
    QTimer *Timer2;
};

} // namespace shell
