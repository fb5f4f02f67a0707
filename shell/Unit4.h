// The start screen, the shell's main window: it fades in, blinks the title
// and offers the textbook, the authors, help and closing.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

namespace common {
class ClickableLabel;
}

namespace shell {

struct Windows;

class TForm4 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm4)

public:
    explicit TForm4(Windows &windows, QWidget *parent = nullptr);
    ~TForm4() override;

    // The window's opacity, 0 (transparent) to 255; it fades in to 250.
    quint8 AlphaBlendValue = 0;
    // Ticks of the blink timer since the title last turned blue.
    int BlinkCounter = 0;

    QLabel *Image3;
    QLabel *TntLabel4;
    QLabel *TntLabel3;
    QLabel *TntLabel5;
    common::ClickableLabel *Label2;
    common::ClickableLabel *TntLabel1;
    QToolButton *TntSpeedButton2;
    QToolButton *TntSpeedButton1;
    QLabel *TntLabel6;
    QTimer *Timer1;
    QTimer *Timer2;

public Q_SLOTS:
    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();
    void TntSpeedButton2Click();
    void TntSpeedButton1Click();
    void Label1Click();
    void TntLabel1Click();

Q_SIGNALS:
    // The first frame of the start screen has been painted.
    void firstFramePainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setTitleColour(const QColor &colour);

    Windows &m_windows;
    QWidget *m_client;
    QColor m_titleColour;
    bool m_painted = false;
};

} // namespace shell
