// The questionnaire (Form2): name and class, "OK" and "Болдырмау". Shown
// modally by the main window; OK (Enter) accepts it once both answers are
// there, "Болдырмау" (Esc) rejects it.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace questionnaire {

class AnswersDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnswersDialog)

public:
    explicit AnswersDialog(QWidget *parent = nullptr);
    ~AnswersDialog() override;

    // Empties both fields before the questionnaire is shown again.
    void clearAnswers();

    QString name() const;
    QString schoolClass() const;

    // OK: closes the questionnaire as accepted, or keeps it open and asks
    // for the answer that is missing.
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
};

} // namespace questionnaire
