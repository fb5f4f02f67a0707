// The review of an attempt: a table of the questions asked, the student's
// answer, the answer that scores most and the score got, read row by row with
// the keyboard and by a screen reader.
#pragma once

#include "quiz/Review.h"

#include <QDialog>

class QTableWidget;

namespace quiz {

class ReviewWindow : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReviewWindow)

public:
    ReviewWindow(const QList<ReviewRow> &rows, QWidget *parent);
    ~ReviewWindow() override;

private:
    QTableWidget *m_table;
};

} // namespace quiz
