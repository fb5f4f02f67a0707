// The windows that show pages through the HTML engine (the textbook, Help and
// the video lesson), as the rest of the shell reaches them. They live in a
// library of their own (shell/PagesPlugin.cpp) that the program loads once
// its start screen is on the screen: the engine's libraries are large, and
// loading them at process start would delay the first frame several times
// over. Nothing here needs the engine.
#pragma once

#include <QtPlugin>

#include <functional>
#include <memory>

class QString;
class QWidget;

namespace shell {

class HelpWindow;
class TextbookWindow;
class VideoWindow;

class PageWindows
{
public:
    virtual ~PageWindows() = default;

    virtual TextbookWindow *textbookWindow() const = 0;
    virtual HelpWindow *helpWindow() const = 0;
    virtual VideoWindow *videoWindow() const = 0;

    // Starts the engine in every page window now (in the idle time after the
    // start screen's first frame), not later while a window is shown
    // modally: a window switches its drawing surface when its view starts.
    virtual void prepare() = 0;
    // Shows the window modally, the engine prepared first.
    virtual void showTextbook() = 0;
    virtual void showHelp() = 0;
};

// What the library offers: the page windows made for one book.
class PageWindowsFactory
{
public:
    virtual ~PageWindowsFactory() = default;

    // programFolder: the shell's own folder, ending in "/". owner: the
    // window Help belongs to (the start screen). aboutRequested: what the
    // textbook window's help picture asks for.
    virtual std::unique_ptr<PageWindows> create(const QString &programFolder, QWidget *owner,
                                                std::function<void()> aboutRequested)
        = 0;
};

} // namespace shell

#define ONDASKOR_PAGE_WINDOWS_IID "org.ondaskor.Book.PageWindowsFactory/1"
Q_DECLARE_INTERFACE(shell::PageWindowsFactory, ONDASKOR_PAGE_WINDOWS_IID)
