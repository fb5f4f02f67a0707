// questionnaire: a main window that shows a second form, the questionnaire,
// modally and greets the student with the answers.
#include "examples/questionnaire/QuestionnaireWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    questionnaire::QuestionnaireWindow window;
    window.show();
    return app.exec();
}
