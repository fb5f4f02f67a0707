// The timetable window: the sorted subject list, the working list of the
// chosen day with its buttons, and the six day columns on a strip that the
// scroll bar slides under the window.
#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace timetable {

class SubjectList;

class TimetableWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimetableWindow)

public:
    explicit TimetableWindow(QWidget *parent = nullptr);
    ~TimetableWindow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
    void ComboBox1Change();
    // The working list takes the subjects dragged from the subject list.
    void ListBox2DragOver(QDragMoveEvent *event);
    void ListBox2DragDrop(QDropEvent *event);
    void ScrollBar1Scroll(int ScrollPos);

    QLabel *Label1 = nullptr;
    SubjectList *ListBox1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QListWidget *ListBox2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QWidget *Panel1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QListWidget *ListBox3 = nullptr;
    QListWidget *ListBox4 = nullptr;
    QListWidget *ListBox5 = nullptr;
    QListWidget *ListBox6 = nullptr;
    QListWidget *ListBox7 = nullptr;
    QListWidget *ListBox8 = nullptr;
    QScrollBar *ScrollBar1 = nullptr;

    // The day columns, Monday first.
    std::array<QListWidget *, 6> m_dayLists{};
};

} // namespace timetable
