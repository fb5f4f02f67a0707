#include "examples/greeting/Greeting.h"

namespace greeting {

QString askForName()
{
    return QStringLiteral("Алдымен атыңызды жазыңыз.");
}

QString greetingText(const QString &typed, bool capitals)
{
    QString name = typed.trimmed();
    if (name.isEmpty())
        return askForName();
    // Unicode case mapping: ә → Ә, і → І, ү → Ү and the other Kazakh letters.
    if (capitals)
        name = name.toUpper();
    return QStringLiteral("Сәлем, ") + name + u'!';
}

} // namespace greeting
