// Program entry of crossword: one window, the crossword itself.
#include "examples/crossword/CrosswordWindow.h"
#include "common/Application.h"

int main(int argc, char *argv[])
{
    common::Application app(argc, argv);
    crossword::CrosswordWindow form;
    form.show();
    return app.exec();
}
