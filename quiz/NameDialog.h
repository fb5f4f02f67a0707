// The step before the first question when a lab keeps results: the student's
// name and class, both required, trimmed, in any script.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quiz {

class NameDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameDialog)

public:
    explicit NameDialog(const QString &quizTitle, QWidget *parent = nullptr);
    ~NameDialog() override;

    QString name() const;
    QString group() const; // the class

private:
    void updateStart();

    QLineEdit *m_name;
    QLineEdit *m_group;
    QPushButton *m_start;
};

} // namespace quiz
