// The About window: the textbook's title, the institution and the authors,
// in an ellipse centred on the screen; its help label asks for the user guide.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace common {
class ClickableLabel;
class SpeedButton;
}

namespace shell {

// The About window's place and outer size on a screen of the given size.
QRect aboutGeometry(QSize screen);

class AboutWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWindow)

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

Q_SIGNALS:
    // "  К ө м е к  ": the Help window, on top of this one.
    void helpRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void TntLabel7Click();
    void TntSpeedButton1Click();

    QWidget *m_client;

    QLabel *TntLabel4;
    QLabel *TntLabel10;
    QLabel *TntLabel11;
    QPlainTextEdit *TntMemo4;
    QLabel *TntLabel2;
    QPlainTextEdit *TntMemo2;
    common::ClickableLabel *TntLabel7;
    common::SpeedButton *TntSpeedButton1;
};

} // namespace shell
