// The summary window: two sortable tables and "Сохранить CSV…".
#include "quiz/SummaryWindow.h"

#include "common/Messages.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quiz {

namespace {
// A cell that sorts as a number when it holds one.
QTableWidgetItem *cell(const QString &text)
{
    // Text that parses as a number once its comma is a point is stored as a double, so 9 sorts
    // before 10, where as strings "10" would come first. "12,6" is stored as 12.6; an empty cell
    // or a date fails to parse and stays text. The replacement works on a copy because replace()
    // changes the string in place.
    auto *item = new QTableWidgetItem;
    bool isNumber = false;
    const double value = QString(text).replace(u',', u'.').toDouble(&isNumber);
    if (isNumber)
        item->setData(Qt::DisplayRole, value);
    else
        item->setData(Qt::DisplayRole, text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Builds a filled table owned by parent. The name serves as object name and also picks the
// accessible name, so renaming "Attempts" at the caller would label that table as the questions.
QTableWidget *table(QWidget *parent, const QString &name, const QStringList &header, const QList<QStringList> &rows)
{
    auto *table = new QTableWidget(int(rows.size()), int(header.size()), parent);
    table->setObjectName(name);
    table->setAccessibleName(name == u"Attempts" ? QStringLiteral("Попытки") : QStringLiteral("Вопросы"));
    table->setHorizontalHeaderLabels(header);
    // Tab then leaves the table for the next widget instead of stepping through its cells.
    table->setTabKeyNavigation(false);
    for (int row = 0; row < rows.size(); ++row) {
        // value() yields an empty string for a row shorter than the header, where at() would fail.
        for (int column = 0; column < header.size(); ++column)
            table->setItem(row, column, cell(rows.at(row).value(column)));
    }
    // Switched on only after filling: with sorting active, setting a cell in the sort column can
    // move its row, and the remaining cells would land in other rows.
    table->setSortingEnabled(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}
} // namespace

// The summary is moved into the member, so the body must read m_summary and not the emptied
// parameter. It is kept for the window's lifetime because saveCsv() writes from it; sorting a
// table on screen therefore does not change the CSV's order.
SummaryWindow::SummaryWindow(Summary summary, const QString &folder, QChar separator, QWidget *parent)
    : QWidget(parent), m_summary(std::move(summary)), m_separator(separator)
{
    setWindowTitle(QStringLiteral("Результаты: ") + QDir::toNativeSeparators(folder));
    QList<QStringList> attempts;
    // The decimal comma is used here whatever the CSV separator is, since cell() turns it back
    // into a number.
    for (const Attempt &attempt : std::as_const(m_summary.attempts))
        attempts << attemptCells(attempt, u',');
    m_attempts = table(this, QStringLiteral("Attempts"), attemptHeader(), attempts);

    QList<QStringList> questions;
    for (const QuestionStats &stats : std::as_const(m_summary.questions)) {
        // These cells follow the header given to table() below, which has no column for the
        // question text; that text appears in the CSV. The share is rounded to nearest: 5 of 8
        // gives (500 + 4) / 8 = 63.
        questions << QStringList{stats.quizTitle,
                                 QString::number(stats.question),
                                 QString::number(stats.chosen[0]),
                                 QString::number(stats.chosen[1]),
                                 QString::number(stats.chosen[2]),
                                 QString::number(stats.unanswered),
                                 stats.asked ? QString::number((stats.gotBest * 100 + stats.asked / 2) / stats.asked)
                                             : QString()};
    }
    m_questions = table(this, QStringLiteral("Questions"),
                        {QStringLiteral("Тест"), QStringLiteral("Вопрос"), QStringLiteral("Ответ 1"),
                         QStringLiteral("Ответ 2"), QStringLiteral("Ответ 3"), QStringLiteral("Без ответа"),
                         QStringLiteral("Лучший балл, %")},
                        questions);

    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("Notes"));
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setWordWrap(true);
    m_notes->setText(m_summary.notes.isEmpty() ? QString()
                                               : QStringLiteral("Пропущены файлы:\n") + m_summary.notes.join(u'\n'));
    // With nothing skipped the label is hidden, so the layout gives it no room.
    m_notes->setVisible(!m_summary.notes.isEmpty());
    // Copied from the label, so it has to follow setText().
    m_notes->setAccessibleName(m_notes->text());

    m_save = new QPushButton(QStringLiteral("Сохранить CSV…"), this);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    connect(m_save, &QPushButton::clicked, this, &SummaryWindow::askAndSave);

    auto *layout = new QVBoxLayout(this);
    // Spare height is shared 3 to 2 between attempts and questions.
    layout->addWidget(m_attempts, 3);
    layout->addWidget(m_questions, 2);
    layout->addWidget(m_notes);
    layout->addWidget(m_save, 0, Qt::AlignRight);
    resize(800, 560);
}

SummaryWindow::~SummaryWindow() = default;

// QSaveFile writes to a temporary file and commit() puts it in place, so a failure leaves an
// existing file at path as it was. The conditions run in order and stop at the first failure, a
// short write included, so commit() is not reached after one.
bool SummaryWindow::saveCsv(const QString &path)
{
    QSaveFile file(path);
    // A byte-order mark: spreadsheets then read the Cyrillic as UTF-8.
    const QByteArray bytes = "\xEF\xBB\xBF" + summaryCsv(m_summary, m_separator).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        common::showMessage(QStringLiteral("Не удалось сохранить файл ") + QDir::toNativeSeparators(path)
                            + QStringLiteral(": ") + file.errorString());
        return false;
    }
    return true;
}

// Cancelling writes nothing. A name typed without an extension gets ".csv". The result of
// saveCsv() needs no check here, because it has already shown its message on failure.
void SummaryWindow::askAndSave()
{
    QFileDialog dialog(this, QStringLiteral("Сохранить CSV"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QStringLiteral("CSV (*.csv)"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("результаты.csv"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveCsv(dialog.selectedFiles().constFirst());
}

} // namespace quiz
