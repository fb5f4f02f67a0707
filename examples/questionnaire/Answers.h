// The questionnaire's texts without a window: what the OK button still asks
// for, and the line the main window shows for an answer or a cancelled form.
#pragma once

#include <QString>

namespace questionnaire {

// The answer the questionnaire still lacks; blanks alone count as none.
enum class Missing { Nothing, Name, SchoolClass };

Missing missingAnswer(const QString &name, const QString &schoolClass);

// The message that asks for the missing answer (empty for Nothing).
QString missingAnswerMessage(Missing missing);

// "Сәлем, <name>! Сен <class>-сыныпта оқисың.", both answers without the
// blanks around them.
QString answerText(const QString &name, const QString &schoolClass);

// The main window's line before the first answer and after a cancelled one.
QString notYetFilledText();
QString notFilledText();

} // namespace questionnaire
