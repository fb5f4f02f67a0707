// The shell program: creates its windows in their fixed order, owns them and
// routes what the student asks for in one window to the window that shows it
// (the start screen opens the textbook, About and Help; the textbook opens
// About and the video lesson; About opens Help). The windows that show pages
// (textbook, Help, video) come from their own library (shell/PageWindows.h),
// so that the HTML engine costs the start screen nothing.
#pragma once

#include <QPluginLoader>
#include <QString>

#include <memory>

class QWidget;

namespace shell {

class AboutWindow;
class HelpWindow;
class PageWindows;
class PageWindowsFactory;
class StartScreen;
class TextbookWindow;
class VideoWindow;

// Process settings the shell needs before its application object exists (the
// HTML engine reads them when it starts). Every program that shows the shell's
// windows calls it first: main(), the tests, the benchmark.
void prepareProcess();

// Makes the OpenGL context the HTML engine shares with the windows, once:
// before the first page window, after the start screen's first frame.
void shareOpenGLContexts();

class Book
{
public:
    // programFolder: the shell's own folder, where the topic pages and the
    // page windows' library lie. The page windows are made when
    // loadPageWindows() is called or when the student first asks for one.
    explicit Book(const QString &programFolder);
    // The page windows are made at once by factory: they are linked into the
    // program (the tests, the benchmarks).
    Book(const QString &programFolder, PageWindowsFactory &factory);
    ~Book();
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    // Loads the page windows' library and makes the windows, once. False when
    // the library cannot be loaded; what went wrong is in loadError().
    bool loadPageWindows();
    QString loadError() const { return m_loadError; }
    // Starts the HTML engine in the page windows, loading them first.
    void preparePageWindows();

    StartScreen *startScreen() const { return m_startScreen.get(); }
    // Made when first asked for: the start screen's first frame does not
    // wait for a window the student may never open.
    AboutWindow *aboutWindow();
    // Null until the page windows are made.
    TextbookWindow *textbookWindow() const;
    HelpWindow *helpWindow() const;
    VideoWindow *videoWindow() const;

private:
    void makePageWindows(PageWindowsFactory &factory);
    // The page windows, loaded now if need be; null (the student told why)
    // when they cannot be.
    PageWindows *pageWindows();
    void showAbout();
    void showHelp();

    QString m_folder;
    QPluginLoader m_library;
    QString m_loadError;
    std::unique_ptr<StartScreen> m_startScreen;
    AboutWindow *m_about = nullptr; // owned by the start screen
    std::unique_ptr<PageWindows> m_pages;
};

} // namespace shell
