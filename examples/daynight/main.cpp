// daynight: a village painted in its window, switched between day and night
// by a button.
#include "examples/daynight/SceneWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    daynight::SceneWindow window;
    window.show();
    return app.exec();
}
