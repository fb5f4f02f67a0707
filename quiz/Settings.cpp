// The quiz runner's settings and their defaults.
#include "quiz/Settings.h"

#include <QSettings>

#include <cmath>

namespace quiz {

namespace {
// A boolean as a settings file holds it: true/false, 1/0, yes/no, on/off.
std::optional<bool> toBool(const QVariant &value)
{
    // An absent key comes as an invalid value. Nothing is returned for it, nor for an unknown word
    // at the end, so value_or in readSettings applies the default in both cases.
    if (!value.isValid())
        return std::nullopt;
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true" || text == u"1" || text == u"yes" || text == u"on")
        return true;
    if (text == u"false" || text == u"0" || text == u"no" || text == u"off")
        return false;
    return std::nullopt;
}
} // namespace

Settings readSettings(const QSettings &settings, const QString &resultsFolder)
{
    Settings result;
    // Only the folder from the settings is trimmed; one passed in is used exactly as given. This
    // has to be settled before askName, whose default depends on it.
    result.resultsFolder = resultsFolder.isEmpty()
                               ? settings.value(QStringLiteral("Results/Folder")).toString().trimmed()
                               : resultsFolder;
    result.shuffle = toBool(settings.value(QStringLiteral("Quiz/Shuffle"))).value_or(false);
    result.review = toBool(settings.value(QStringLiteral("Quiz/Review"))).value_or(true);
    // With a results folder the name is asked unless AskName says no; without one it is asked only
    // if AskName says yes.
    result.askName = toBool(settings.value(QStringLiteral("Quiz/AskName"))).value_or(!result.resultsFolder.isEmpty());

    // Minutes, fractions allowed (0.5 is half a minute); none, zero or
    // nonsense is no limit. Capped at a week so that no clock arithmetic wraps.
    bool ok = false;
    const double minutes = settings.value(QStringLiteral("Quiz/TimeLimitMinutes")).toString().trimmed().toDouble(&ok);
    if (ok && std::isfinite(minutes) && minutes > 0)
        result.timeLimitMs = qint64(std::llround(std::min(minutes, 7.0 * 24 * 60) * 60'000.0));
    return result;
}

Settings loadSettings(const QString &resultsFolder)
{
    // With UserScope the user's file is searched first and the system-wide one supplies the keys
    // it lacks.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ondaskor"),
                             QStringLiteral("Test"));
    return readSettings(settings, resultsFolder);
}

QString settingsHelp()
{
    // The defaults named in this text are written out by hand. A change to a default in Settings
    // or readSettings has to be repeated here, as does a new key.
    return QStringLiteral("Использование:\n"
                          "  Test.exe [--results ПАПКА] ФАЙЛ_ТЕСТА    пройти тест\n"
                          "  Test.exe --check ФАЙЛ_ТЕСТА...          проверить файлы тестов\n"
                          "  Test.exe --summary ПАПКА [--quiz ФАЙЛ_ТЕСТА] [--csv-separator ,]\n"
                          "                                           сводка результатов (CSV в стандартный вывод,\n"
                          "                                           окно, если программа запущена с рабочего стола)\n"
                          "  Test.exe --help                          эта справка\n"
                          "\n"
                          "Настройки: ~/.config/Ondaskor/Test.conf поверх /etc/xdg/Ondaskor/Test.conf\n"
                          "  [Results]\n"
                          "  Folder=ПАПКА            куда сохранять результаты (по умолчанию не сохраняются;\n"
                          "                          --results ПАПКА важнее)\n"
                          "  [Quiz]\n"
                          "  Shuffle=false           перемешивать вопросы и ответы\n"
                          "  TimeLimitMinutes=       ограничение времени в минутах (по умолчанию нет)\n"
                          "  Review=true             показать ответы ученика после результата\n"
                          "  AskName=                спрашивать фамилию, имя и класс (по умолчанию да,\n"
                          "                          если задана папка результатов)\n");
}

} // namespace quiz
