// «Ұпайлар»: fifteen students' scores in one array shared by four buttons:
// "Толтыру" fills it at random and lists it, "Талдау" shows sum, average,
// highest, lowest and passes, "Сұрыптау" sorts and lists it again, "Іздеу"
// finds the score typed in the field.
#pragma once

#include "examples/scores/Scores.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace scores {

class ScoresWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScoresWindow)

public:
    explicit ScoresWindow(QWidget *parent = nullptr);
    ~ScoresWindow() override;

    // Where "Толтыру" takes its seed from (Randomize on the page): the system's
    // generator, or a fixed sequence in a test.
    void setRandomize(std::function<quint32()> randomize);

    void Button1Click(); // Толтыру
    void Button2Click(); // Талдау
    void Button3Click(); // Сұрыптау
    void Button4Click(); // Іздеу

private:
    void showScores();

    // All zeros until the first fill, as the page's note explains.
    Scores A{};
    std::function<quint32()> m_randomize;

    QListWidget *ListBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button4 = nullptr;
    QLabel *Label2 = nullptr;
};

} // namespace scores
