// The find bar at the bottom of the HTML view: Ctrl+F opens it, Enter / F3
// and Shift+Enter / Shift+F3 go to the next and previous match, Esc closes it
// and gives the focus back to the page. It uses the engine's own find; a word
// typed without the Kazakh letters is looked up in the page's text with the
// book's folding and handed to the engine as the page writes it.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace shell {

class HtmlView;

class FindBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindBar)

public:
    explicit FindBar(HtmlView *view, QWidget *parent = nullptr);
    ~FindBar() override;

    // Shows the bar with the text (or the last one) selected in its field.
    void open(const QString &text = {});
    void close();
    void findNext();
    void findPrevious();

    // The count as shown: "3 / 12", "0 / 0", or empty before a search.
    QString countText() const;

    // The page's own spelling of the first match of the text under the
    // book's folding, or the text itself when the page has none.
    static QString pageSpelling(const QString &pageText, const QString &text);

Q_SIGNALS:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void find(bool backward);
    void showResult(int active, int count);
    void withPageText(std::function<void(const QString &)> then);

    HtmlView *m_view;
    QLineEdit *m_field;
    QLabel *m_count;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_close;
    QString m_pageText;      // the page's text, read once per loaded page
    bool m_pageTextKnown = false;
    QString m_searched;      // what the engine was last asked to find
    int m_pending = 0;       // searches asked for and not yet answered
};

} // namespace shell
