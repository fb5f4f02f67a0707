// Program entry of crossword: one window, the crossword itself.
#include "Unit1.h"
#include "common/Application.h"

int main(int argc, char *argv[])
{
    common::Application app(argc, argv);
    crossword::TForm1 form;
    form.show();
    return app.exec();
}
