// The quiz runner: "Test.exe FILE" runs the quiz in FILE; "Test.exe --check
// FILE..." only checks quiz files and prints what it found, without a window.
#include "quiz/Startup.h"
#include "quiz/QuizWindow.h"

#include "common/Application.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--check") == 0) {
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        return quiz::checkQuizFiles(QCoreApplication::arguments().mid(2), out);
    }

    common::Application app(argc, argv, common::Application::Look::Classic, common::Application::Language::Russian);
    const auto form = quiz::startQuiz(QCoreApplication::arguments());
    if (!form)
        return 1;
    form->show();
    return QCoreApplication::exec();
}
