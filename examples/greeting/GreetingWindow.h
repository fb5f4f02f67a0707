// The greeting window: the name field, the "Бас әріптермен" check box, the
// "Сәлемдесу" button, the panel that shows the greeting and the "Жабу" button.
#pragma once

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace greeting {

class GreetingWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GreetingWindow)

public:
    explicit GreetingWindow(QWidget *parent = nullptr);
    ~GreetingWindow() override;

    // Greets the name typed in Edit1 on the panel, or asks for it when the
    // field is blank; the field keeps what was typed.
    void Button1Click();

private:
    // Puts the text on Label2; a text too long for the panel is cut with "…"
    // and stays whole in the hint and in what a screen reader reads.
    void showOnPanel(const QString &text);

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};

} // namespace greeting
