// longword: finds the longest word of a typed line, the textbook's example
// for the string type.
#include "examples/longword/LongWordWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    longword::LongWordWindow form;
    form.show();
    return app.exec();
}
