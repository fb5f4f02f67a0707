// The pound converter's window: a list of countries, the pounds field, the
// "Есепте " button and the label that shows the kilograms.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace weightcase {

class ConverterWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConverterWindow)

public:
    explicit ConverterWindow(QWidget *parent = nullptr);
    ~ConverterWindow() override;

private:
    // Shows the pounds typed in Edit1 as kilograms of the selected country in
    // Label4; text that is no number is reported and leaves Label4 as it was.
    void Button1Click();
    void FormCreate();

    QLabel *TntLabel1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *Label4 = nullptr;
};

} // namespace weightcase
