#include "common/Application.h"

#include "common/EarlyFonts.h"
#include "common/Messages.h"
#include "common/Process.h"

#include <QAccessible>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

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

namespace {
// Hints appear after the pointer has rested half a second on a control.
class HintTiming : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 500;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

namespace {
// A text field tells a screen reader of its caret and selection (which its
// focus-in sets) before Qt tells of its focus; Orca then moves to the field
// without a word. Those two are held back from the moment the field gets the
// focus until its focus has been told, so the field's name is read.
QAccessible::UpdateHandler forwardUpdate = nullptr;
QPointer<QObject> focusNotYetTold;

void tellInOrder(QAccessibleEvent *event)
{
    if (focusNotYetTold && event->object() == focusNotYetTold) {
        if (event->type() == QAccessible::TextCaretMoved || event->type() == QAccessible::TextSelectionChanged)
            return;
        if (event->type() == QAccessible::Focus)
            focusNotYetTold = nullptr;
    }
    if (forwardUpdate) {
        forwardUpdate(event);
        return;
    }
    // No handler before ours: the platform's bridge takes the event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellInOrder);
}

class FocusToldFirst : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn
            && (qobject_cast<QLineEdit *>(watched) || qobject_cast<QPlainTextEdit *>(watched)
                || qobject_cast<QTextEdit *>(watched)))
            focusNotYetTold = watched;
        return false;
    }
};

void tellFocusFirst(QCoreApplication *app)
{
    forwardUpdate = QAccessible::installUpdateHandler(tellInOrder);
    app->installEventFilter(new FocusToldFirst(app));
}
} // namespace

void printBenchmarkMark(const char *mark, long long cpuNanoseconds)
{
    const auto now = std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch());
    if (cpuNanoseconds >= 0)
        std::fprintf(stderr, "%s %lld %lld\n", mark, static_cast<long long>(now.count()), cpuNanoseconds);
    else
        std::fprintf(stderr, "%s %lld\n", mark, static_cast<long long>(now.count()));
    std::fflush(stderr);
}

namespace {
// The window has been painted and flushed once its expose event is handled:
// the clock is read right after that.
class FirstFrameProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                const auto cpu = std::chrono::nanoseconds(std::clock() * (std::nano::den / CLOCKS_PER_SEC));
                printBenchmarkMark("ondaskor-first-frame", cpu.count());
            });
        }
        return false;
    }
};
} // namespace

void watchFirstFrame()
{
    if (qEnvironmentVariableIsSet("ONDASKOR_BENCH_FIRST_FRAME"))
        QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(QCoreApplication::instance()));
}

bool installQtTranslation(Application::Language language)
{
    static QTranslator *installed = nullptr;
    auto translator = std::make_unique<QTranslator>();
    // Debian ships Qt's Russian; Kazakh is the textbook's own, built in.
    const bool loaded = language == Application::Language::Kazakh
        ? translator->load(QStringLiteral(":/i18n/qtbase_kk.qm"))
        : translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded)
        return false;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = translator.release();
    installed->setParent(QCoreApplication::instance());
    return QCoreApplication::installTranslator(installed);
}

namespace {
EarlyFonts &earlyFonts()
{
    static EarlyFonts fonts;
    return fonts;
}

// Starts fontconfig's reading on the other core before the application
// connects to the display; hands argc on to the application.
int &readingFontsEarly(int &argc)
{
    earlyFonts();
    return argc;
}
} // namespace

Application::Application(int &argc, char **argv, Look look, Language language)
    : QApplication(readingFontsEarly(argc), argv)
{
    watchFirstFrame();
    installFontSubstitutes();
    installQtTranslation(language);
    watchTerminationSignals();
    tellFocusFirst(this);
    const QString styleName = look == Look::Classic ? QStringLiteral("Windows") : QStringLiteral("Fusion");
    setStyle(new HintTiming(QStyleFactory::create(styleName)));
    // Last, so that fontconfig has had the longest; no font is used before.
    earlyFonts().useInstalledDefaultFamily();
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
