// weightcase: converts old pounds of eight countries to kilograms, the
// textbook's example of a case branch.
#include "examples/weightcase/ConverterWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv, common::Application::Look::Classic, common::Application::Language::Russian);
    weightcase::ConverterWindow form;
    form.show();
    return app.exec();
}
