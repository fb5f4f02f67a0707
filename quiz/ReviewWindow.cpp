// The review table.
#include "quiz/ReviewWindow.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quiz {

// Builds the whole table once from the rows given, then adds a button that closes the dialog. The
// rows are copied into table items as text, so the list need not outlive the constructor.
ReviewWindow::ReviewWindow(const QList<ReviewRow> &rows, QWidget *parent)
    : QDialog(parent), m_table(new QTableWidget(int(rows.size()), 4, this))
{
    setWindowTitle(QStringLiteral("Ответы"));
    m_table->setObjectName(QStringLiteral("ReviewTable"));
    m_table->setAccessibleName(QStringLiteral("Ответы"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Вопрос"), QStringLiteral("Ваш ответ"),
                                        QStringLiteral("Лучший ответ"), QStringLiteral("Баллы")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    // Tab then leaves the table for the button instead of moving from cell to cell; the arrow keys
    // still move within it.
    m_table->setTabKeyNavigation(false);
    for (int row = 0; row < rows.size(); ++row) {
        const ReviewRow &review = rows.at(row);
        // The order must match the header labels above.
        const QStringList cells = {review.question, review.chosen, review.best, QString::number(review.score)};
        for (int column = 0; column < 4; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Has to follow the call for all columns, which would otherwise set the score column back to
    // stretching.
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    // Heights depend on the wrapped text, so the items must be in place first.
    m_table->resizeRowsToContents();
    if (!rows.isEmpty())
        m_table->setCurrentCell(0, 0);

    auto *close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(640, 400);
}

ReviewWindow::~ReviewWindow() = default;

} // namespace quiz
