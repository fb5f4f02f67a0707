// scores: fifteen students' scores in an array, filled at random, analysed,
// sorted and searched; the example of the arrays topic.
#include "examples/scores/ScoresWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    scores::ScoresWindow window;
    window.show();
    return app.exec();
}
