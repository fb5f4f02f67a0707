/*
 * Checks the two typed answers and builds the texts both forms show, keeping no state; the check
 * and the greeting trim alike, so an accepted answer never leaves a gap.
 */
#include "examples/questionnaire/Answers.h"

namespace questionnaire {

Missing missingAnswer(const QString &name, const QString &schoolClass)
{
    // With both fields blank the name is asked for first, the class on a later OK.
    if (name.trimmed().isEmpty())
        return Missing::Name;
    // Without the class the answer would read "Сен -сыныпта оқисың".
    if (schoolClass.trimmed().isEmpty())
        return Missing::SchoolClass;
    return Missing::Nothing;
}

QString missingAnswerMessage(Missing missing)
{
    switch (missing) {
    case Missing::Name:
        return QStringLiteral("Атыңызды жазыңыз.");
    case Missing::SchoolClass:
        return QStringLiteral("Сыныбыңызды жазыңыз.");
    case Missing::Nothing:
        break;
    }
    return {};
}

QString answerText(const QString &name, const QString &schoolClass)
{
    // Both markers are filled in one pass, so a name typed as "%2" stays as typed.
    return QStringLiteral("Сәлем, %1! Сен %2-сыныпта оқисың.").arg(name.trimmed(), schoolClass.trimmed());
}

QString notYetFilledText()
{
    return QStringLiteral("Анкета әлі толтырылмады");
}

QString notFilledText()
{
    return QStringLiteral("Анкета толтырылмады.");
}

} // namespace questionnaire
