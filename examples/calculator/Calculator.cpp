#include "examples/calculator/Calculator.h"

#include <QRegularExpression>

#include <cmath>

namespace calculator {

namespace {
QString fieldName(Field field)
{
    return field == Field::First ? QStringLiteral("Бірінші") : QStringLiteral("Екінші");
}

// Qt's locale-aware reading without group separators: "1 000" or "1,000"
// under a point locale is an error instead of a different number.
double strictToDouble(const QLocale &locale, const QString &text, bool *ok)
{
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    return strict.toDouble(text, ok);
}
} // namespace

Outcome readNumber(const QString &text, Field field, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {0.0, QStringLiteral("%1 санды жазыңыз.").arg(fieldName(field))};

    bool ok = false;
    double value = strictToDouble(locale, trimmed, &ok);
    // The point is read in every locale: the students meet both forms.
    if (!ok && !std::isinf(value))
        value = strictToDouble(QLocale::c(), trimmed, &ok);

    if (!ok && std::isinf(value))
        return {0.0, QStringLiteral("%1 сан тым үлкен: «%2».").arg(fieldName(field), text)};
    // "inf" and "nan" read as numbers, but they are words.
    if (!ok || !std::isfinite(value)) {
        QString message = QStringLiteral("«%1» — сан емес. %2 санды дұрыс жазыңыз.").arg(text, fieldName(field));
        // A decimal comma where the locale's separator is another one.
        const QString separator = locale.decimalPoint();
        if (trimmed.contains(u',') && separator != QStringLiteral(",")) {
            QString mended = trimmed;
            mended.replace(u',', separator);
            bool mendedOk = false;
            strictToDouble(locale, mended, &mendedOk);
            if (mendedOk)
                message += QStringLiteral(" Бөлшек бөлігін «%1» белгісімен бөліңіз: %2").arg(separator, mended);
        }
        return {0.0, message};
    }
    return {value, {}};
}

Outcome calculate(double first, double second, Operation operation)
{
    double result = 0.0;
    switch (operation) {
    case Operation::Add:
        result = first + second;
        break;
    case Operation::Subtract:
        result = first - second;
        break;
    case Operation::Multiply:
        result = first * second;
        break;
    case Operation::Divide:
        if (second == 0.0)
            return {0.0, QStringLiteral("Нөлге бөлуге болмайды!")};
        result = first / second;
        break;
    }
    if (!std::isfinite(result))
        return {0.0, QStringLiteral("Нәтиже тым үлкен, оны көрсету мүмкін емес.")};
    return {result, {}};
}

QString formatNumber(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    if (value == 0.0)
        value = 0.0; // no "-0" for a negative zero
    QString text = plain.toString(value, 'g', 15);
    // Qt writes the power of ten as "E+20", "E-05"; the course reads "E20", "E-5".
    static const QRegularExpression exponent(QStringLiteral("E\\+?(-?)0*(\\d)"));
    text.replace(exponent, QStringLiteral("E\\1\\2"));
    return text;
}

QString resultText(double value, const QLocale &locale)
{
    return emptyResultText() + u' ' + formatNumber(value, locale);
}

QString emptyResultText()
{
    return QStringLiteral("Нәтиже:");
}

} // namespace calculator
