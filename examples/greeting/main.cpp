// greeting: the component palette's example, a window that asks for the
// student's name and greets him.
#include "examples/greeting/GreetingWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    greeting::GreetingWindow form;
    form.show();
    return app.exec();
}
