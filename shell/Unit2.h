// The About window: the textbook's title, the institution and the authors,
// in an ellipse centred on the screen; its help label opens the user guide.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace common {
class ClickableLabel;
}

namespace shell {

struct Windows;

// The About window's place and outer size on a screen of the given size.
QRect aboutGeometry(QSize screen);

class TForm2 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm2)

public:
    explicit TForm2(Windows &windows, QWidget *parent = nullptr);
    ~TForm2() override;

    QLabel *TntLabel4;
    QLabel *TntLabel10;
    QLabel *TntLabel11;
    QPlainTextEdit *TntMemo4;
    QLabel *TntLabel2;
    QPlainTextEdit *TntMemo2;
    common::ClickableLabel *TntLabel7;
    QToolButton *TntSpeedButton1;

public Q_SLOTS:
    void FormCreate();
    void TntLabel7Click();
    void TntSpeedButton1Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Windows &m_windows;
    QWidget *m_client;
};

} // namespace shell
