// The page windows' library as the program loads it (libondaskor-pages.so
// beside Book): a Qt plugin whose one object makes the windows.
#include "shell/Pages.h"

#include <QObject>

namespace shell {

class PagesPlugin : public QObject, public PageWindowsFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ONDASKOR_PAGE_WINDOWS_IID)
    Q_INTERFACES(shell::PageWindowsFactory)

public:
    std::unique_ptr<PageWindows> create(const QString &programFolder, QWidget *owner,
                                        std::function<void()> aboutRequested) override
    {
        return linkedPageWindows().create(programFolder, owner, std::move(aboutRequested));
    }
};

} // namespace shell

#include "PagesPlugin.moc"
