// The main textbook window: the contents tree, the HTML view and the buttons
// that open a topic's pages, start its example and the quiz; the video lesson
// and About are asked of the window's owner.
#pragma once

#include "shell/Catalogue.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace common {
class ClickableLabel;
class SpeedButton;
}

namespace shell {

class FindBar;
class HtmlView;
class LastPageRead;
namespace search {
class Index;
}

class TextbookWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextbookWindow)

public:
    // programFolder: the shell's own folder, ending in "/".
    explicit TextbookWindow(const QString &programFolder, QWidget *parent = nullptr);
    ~TextbookWindow() override;

    // The topic last opened from the tree; 0 at program start.
    int currentTopic() const { return CurrentTopic; }

    // The node's topic number is stored with it under this role.
    static constexpr int TopicRole = Qt::UserRole;

Q_SIGNALS:
    // The help picture: the About window.
    void aboutRequested();
    // " Бейне сабақ ": the video lesson page at the path.
    void videoRequested(const QString &pagePath);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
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

    // Searches the whole book and shows the results in the HTML view; the
    // index is built on the first search, so pages a teacher added count.
    void searchBook(const QString &query);
    void buildTree();
    // Shows the topic's page for the action, scrolled down scrollY; false
    // when the topic has none.
    bool openPage(int topic, Action action, int scrollY = 0);
    void expandOnly(QTreeWidgetItem *current, QTreeWidgetItem *previous);

    // The HTML view with the strip above it and the find bar below it.
    void layoutPageArea();
    void pageLoaded();
    void returnToLastPage();
    // Ctrl+P and the printer button: Qt's print dialog for the page shown,
    // which prints it or saves it as PDF.
    void printPage();
    QString textbookFolder() const;

    int CurrentTopic = 0;
    QString m_programFolder;
    QWidget *m_client;
    bool m_activated = false;

    QLabel *TntLabel1;
    QLabel *TntLabel2;
    QLabel *TntLabel3;
    common::ClickableLabel *Image1;
    common::ClickableLabel *Image2;
    common::SpeedButton *SpeedButton1;
    QTreeWidget *TntTreeView1;
    HtmlView *WebBrowser1;
    QPushButton *Button2;
    QPushButton *TntButton1;
    QPushButton *TntButton2;
    QPushButton *Button1;
    QPushButton *TntButton3;
    QPushButton *TntButton4;
    QStatusBar *StatusBar1;

    // Search, the last page read and printing.
    QLineEdit *SearchEdit;
    common::SpeedButton *SearchButton;
    common::SpeedButton *PrintButton;
    FindBar *m_findBar;
    QWidget *m_resumeStrip;
    std::unique_ptr<search::Index> m_index;
    LastPageRead *m_lastPage;
    std::unique_ptr<QPrinter> m_printer; // the printer of a print still going on
};

} // namespace shell
