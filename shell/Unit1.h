// The main textbook window: the contents tree, the HTML view and the buttons
// that open a topic's pages, start its example, the quiz and the video lesson.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace common {
class ClickableLabel;
}

namespace shell {

class HtmlView;
struct Windows;

class TForm1 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    explicit TForm1(Windows &windows, QWidget *parent = nullptr);
    ~TForm1() override;

    // The topic last opened from the tree; 0 at program start.
    int CurrentTopic = 0;

    // The node's topic number is stored with it under this role.
    static constexpr int TopicRole = Qt::UserRole;

    QLabel *TntLabel1;
    QLabel *TntLabel2;
    QLabel *TntLabel3;
    common::ClickableLabel *Image1;
    common::ClickableLabel *Image2;
    QToolButton *SpeedButton1;
    QTreeWidget *TntTreeView1;
    QPlainTextEdit *TntMemo1;
    HtmlView *WebBrowser1;
    QPushButton *Button2;
    QPushButton *TntButton1;
    QPushButton *TntButton2;
    QPushButton *Button1;
    QPushButton *TntButton3;
    QPushButton *TntButton4;
    QStatusBar *StatusBar1;

public Q_SLOTS:
    void FormCreate();
    void TntTreeView1Change(QTreeWidgetItem *node);
    void TntButton1Click();
    void TntButton2Click();
    void TntButton3Click();
    void TntButton4Click();
    void Button1Click();
    void SpeedButton1Click();
    void Image1Click();
    void Image2Click();
    void Button2Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildTree();
    void openPage(int action);
    void expandOnly(QTreeWidgetItem *current, QTreeWidgetItem *previous);

    Windows &m_windows;
    QWidget *m_client;
    bool m_activated = false;
};

} // namespace shell
