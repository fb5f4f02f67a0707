// Typing into a window's fields as a student does, shared by the window
// tests: a one-line field cleared and typed anew, and lines typed into a memo
// with Enter between them.
#pragma once

#include "tests/support/WindowTesting.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace testsupport {

// Clicks into the field, selects what is there, deletes it and types the
// text key by key; the field must then hold exactly the text.
inline void retype(QLineEdit *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
    QCOMPARE(edit->text(), text);
}

// Types the text at the memo's cursor, "\n" as the Enter key.
inline void typeLines(QPlainTextEdit *memo, const QString &text)
{
    memo->setFocus();
    for (QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(memo, Qt::Key_Return);
        else
            typeText(memo, QString(c));
    }
}

} // namespace testsupport
