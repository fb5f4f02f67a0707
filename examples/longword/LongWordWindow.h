// The longest-word window: a line to type words into and the button that
// shows the longest of them in a message box.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace longword {

class LongWordWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LongWordWindow)

public:
    explicit LongWordWindow(QWidget *parent = nullptr);
    ~LongWordWindow() override;

private:
    // Shows the longest word of TntEdit1's line in a message box.
    void TntButton1Click();

    QLabel *TntLabel1 = nullptr;
    QLineEdit *TntEdit1 = nullptr;
    QPushButton *TntButton1 = nullptr;
};

} // namespace longword
