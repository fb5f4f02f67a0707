// The shell program: creates its five windows in their fixed order, owns them
// and routes what the student asks for in one window to the window that
// shows it (the start screen opens the textbook, About and Help; the textbook
// opens About and the video lesson; About opens Help).
#pragma once

#include <QString>

#include <memory>

namespace shell {

class AboutWindow;
class HelpWindow;
class StartScreen;
class TextbookWindow;
class VideoWindow;

// Process settings the shell needs before its application object exists (the
// HTML engine reads them when it starts). Every program that shows the shell's
// windows calls it first: main(), the tests, the benchmark.
void prepareProcess();

class Book
{
public:
    // programFolder: the shell's own folder, where the topic pages lie.
    explicit Book(const QString &programFolder);
    ~Book();
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    StartScreen *startScreen() const { return m_startScreen.get(); }
    TextbookWindow *textbookWindow() const { return m_textbook.get(); }
    AboutWindow *aboutWindow() const { return m_about; }
    HelpWindow *helpWindow() const { return m_help; }
    VideoWindow *videoWindow() const { return m_video; }

private:
    std::unique_ptr<StartScreen> m_startScreen;
    std::unique_ptr<TextbookWindow> m_textbook;
    AboutWindow *m_about = nullptr; // owned by the start screen
    HelpWindow *m_help = nullptr;   // owned by the start screen
    VideoWindow *m_video = nullptr; // owned by the textbook window
};

} // namespace shell
