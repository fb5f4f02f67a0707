/*
 * Passes what is typed in the field to the engine's search and shows the answer as a count. A
 * change of text, Enter and the arrow buttons meet in find(), which gets the page's text, picks
 * the spelling the page uses and asks the view for it; the reply ends in showResult(). Both steps
 * may answer later, so m_pending counts the open requests, and a request whose text is outdated is
 * dropped before it reaches the engine. The page's text is kept until the view reports a new load.
 */
#include "shell/FindBar.h"

#include "shell/HtmlView.h"
#include "shell/SearchIndex.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace shell {

namespace {
QToolButton *barButton(QWidget *parent, const QString &name, const QString &text, const QString &accessibleName)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(accessibleName);
    button->setAccessibleName(accessibleName);
    button->setAutoRaise(true);
    // Tab reaches the button but a click does not take the focus, so typing can go on in the
    // field.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}
} // namespace

FindBar::FindBar(HtmlView *view, QWidget *parent)
    : QWidget(parent), m_view(view), m_field(new QLineEdit(this)), m_count(new QLabel(this)),
      m_previous(barButton(this, QStringLiteral("FindPrevious"), QStringLiteral("▲"), QStringLiteral("Алдыңғы"))),
      m_next(barButton(this, QStringLiteral("FindNext"), QStringLiteral("▼"), QStringLiteral("Келесі"))),
      m_close(barButton(this, QStringLiteral("FindClose"), QStringLiteral("✕"), QStringLiteral("Жабу")))
{
    setObjectName(QStringLiteral("FindBar"));
    setAutoFillBackground(true);
    m_field->setObjectName(QStringLiteral("FindEdit"));
    m_field->setPlaceholderText(QStringLiteral("Беттен іздеу"));
    m_field->setAccessibleName(QStringLiteral("Беттен іздеу"));
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    m_count->setObjectName(QStringLiteral("FindCount"));
    m_count->setMinimumWidth(m_count->fontMetrics().horizontalAdvance(QStringLiteral("000 / 000")));
    m_count->setAlignment(Qt::AlignCenter);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_count);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_close);

    connect(m_field, &QLineEdit::textChanged, this, [this] { find(false); });
    connect(m_next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(m_previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(m_close, &QToolButton::clicked, this, &FindBar::close);
    connect(m_view, &HtmlView::loadFinished, this, [this] {
        // The kept text belongs to the page before; without this reset pageSpelling() would look
        // words up in it.
        m_pageTextKnown = false;
        m_searched.clear();
        if (isVisible() && !m_field->text().isEmpty())
            find(false);
        else
            m_count->clear();
    });
    hide();
}

FindBar::~FindBar() = default;

void FindBar::open(const QString &text)
{
    show();
    const bool changed = !text.isEmpty() && text != m_field->text();
    if (changed)
        m_field->setText(text); // the search runs as the text changes
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    // After close() the field keeps its text but m_searched is empty. Reopening with the same text
    // brings no textChanged signal, so the search is started here, unless one is still under way.
    if (!changed && !m_pending && !m_field->text().isEmpty() && m_searched.isEmpty())
        find(false);
}

void FindBar::close()
{
    hide();
    m_searched.clear();
    m_count->clear();
    Q_EMIT closed();
    if (m_view->hasView()) {
        m_view->clearFind();
        m_view->setFocus(Qt::OtherFocusReason);
    }
}

void FindBar::findNext()
{
    find(false);
}

void FindBar::findPrevious()
{
    find(true);
}

QString FindBar::countText() const
{
    return m_count->text();
}

QString FindBar::pageSpelling(const QString &pageText, const QString &text)
{
    // A position found in the folded text is used in the original, so fold() must keep one
    // character for one. With a match at 10 and 6 typed characters, characters 10 to 15 of the
    // page are returned.
    const qsizetype at = search::fold(pageText).indexOf(search::fold(text));
    return at < 0 ? text : pageText.mid(at, text.size());
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            find(key->modifiers() & Qt::ShiftModifier);
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::find(bool backward)
{
    const QString text = m_field->text();
    if (!m_view->hasView())
        return;
    if (text.isEmpty()) {
        m_searched.clear();
        m_count->clear();
        m_view->clearFind();
        return;
    }
    // Raised before the page's text is asked for and lowered on either path: when the text is
    // outdated, or when the engine answers.
    ++m_pending;
    withPageText([this, text, backward](const QString &pageText) {
        if (text != m_field->text()) {
            --m_pending;
            return; // typed on meanwhile: the newer search runs
        }
        const QString spelled = pageSpelling(pageText, text);
        m_searched = spelled;
        // Asking for the same text again moves the engine on to another match, which is how
        // findNext() and findPrevious() advance.
        m_view->findText(spelled, backward, [this](int active, int count) {
            --m_pending;
            showResult(active, count);
        });
    });
}

void FindBar::showResult(int active, int count)
{
    m_count->setText(QStringLiteral("%1 / %2").arg(active).arg(count));
}

void FindBar::withPageText(std::function<void(const QString &)> then)
{
    // With the text known, then runs before this call returns; otherwise it runs later, when the
    // page has answered.
    if (m_pageTextKnown) {
        then(m_pageText);
        return;
    }
    m_view->pageText([this, then = std::move(then)](const QString &text) {
        m_pageText = text;
        m_pageTextKnown = true;
        then(m_pageText);
    });
}

} // namespace shell
