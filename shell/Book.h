// The shell program: creates its five windows in their fixed order and lets
// each window reach the others, as the handlers need (the start screen opens
// the main, About and Help windows; the main window opens About and video).
#pragma once

#include <QString>

#include <memory>

namespace shell {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

struct Windows
{
    QString programFolder; // the shell's own folder, ending in "/"
    TForm4 *Form4 = nullptr; // start screen, the program's main window
    TForm1 *Form1 = nullptr; // the textbook
    TForm2 *Form2 = nullptr; // About
    TForm3 *Form3 = nullptr; // Help
    TForm5 *Form5 = nullptr; // video lesson
};

class Book
{
public:
    explicit Book(const QString &programFolder);
    ~Book();
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    Windows &windows() { return m_windows; }

private:
    Windows m_windows;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm1> m_form1;
};

} // namespace shell
