// The main textbook window: the contents tree, the HTML view and the buttons
// that open a topic's pages, start its example and the quiz; the video lesson
// and About are asked of the window's owner.
#pragma once

#include "shell/Catalogue.h"
#include "shell/ReadingPosition.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QTimer;
class QPlainTextEdit;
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

    // Searches the whole book and shows the results in the HTML view; the
    // index is built on the first search, so pages a teacher added count.
    void searchBook(const QString &query);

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

    void buildTree();
    // Shows the topic's page for the action; false when the topic has none.
    bool openPage(int topic, Action action);
    void expandOnly(QTreeWidgetItem *current, QTreeWidgetItem *previous);

    // The HTML view with the strip above it and the find bar below it.
    void layoutPageArea();
    void pageLoaded();
    void rememberPage(int topic, Action action);
    void saveReadingPosition();
    void returnToLastPage();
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
    QPlainTextEdit *TntMemo1;
    HtmlView *WebBrowser1;
    QPushButton *Button2;
    QPushButton *TntButton1;
    QPushButton *TntButton2;
    QPushButton *Button1;
    QPushButton *TntButton3;
    QPushButton *TntButton4;
    QStatusBar *StatusBar1;

    // Search and the last page read.
    QLineEdit *SearchEdit;
    common::SpeedButton *SearchButton;
    FindBar *m_findBar;
    QWidget *m_resumeStrip;
    std::unique_ptr<search::Index> m_index;
    std::optional<ReadingPosition> m_offered; // what the strip offers, read at creation
    std::optional<ReadingPosition> m_reading; // the page being read now
    int m_pendingScroll = -1;                 // applied when the page it belongs to has loaded
    bool m_recording = false;                 // the first page opens by itself: not the student's choice
    bool m_watchingScroll = false;
    QTimer *m_saveTimer;
};

} // namespace shell
