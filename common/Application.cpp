#include "Application.h"

#include "Messages.h"

#include <QFont>
#include <QStyleFactory>

namespace common {

void installFontSubstitutes()
{
    // Liberation fonts are metric twins of the Windows core fonts and carry
    // every Kazakh letter; DejaVu is the fallback for anything else.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

Application::Application(int &argc, char **argv, Look look) : QApplication(argc, argv)
{
    installFontSubstitutes();
    const QString styleName = look == Look::Classic ? QStringLiteral("Windows") : QStringLiteral("Fusion");
    if (auto *style = QStyleFactory::create(styleName))
        setStyle(style);
}

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return true;
    }
}

} // namespace common
