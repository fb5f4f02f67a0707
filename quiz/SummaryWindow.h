// The teacher's summary in a window, for a start from the desktop: the
// attempts and the questions in tables that sort by any column, the files
// skipped, and the CSV saved where the teacher says.
#pragma once

#include "quiz/Summary.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace quiz {

class SummaryWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SummaryWindow)

public:
    SummaryWindow(Summary summary, const QString &folder, QChar separator, QWidget *parent = nullptr);
    ~SummaryWindow() override;

    // Writes the CSV to path, atomically; false after a message box saying why.
    bool saveCsv(const QString &path);

private:
    void askAndSave();

    Summary m_summary;
    QChar m_separator;
    QTableWidget *m_attempts;
    QTableWidget *m_questions;
    QLabel *m_notes;
    QPushButton *m_save;
};

} // namespace quiz
