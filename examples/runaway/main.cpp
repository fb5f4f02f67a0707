// runaway: the events and properties example, a small game with a counter,
// a button that runs from the pointer and a field that names the window.
#include "examples/runaway/RunawayWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    runaway::RunawayWindow form;
    form.show();
    return app.exec();
}
