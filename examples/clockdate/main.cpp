// clockdate: the current time and date and a calendar drop-down, the
// textbook's example for the date-and-time type.
#include "Unit1.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    clockdate::TForm1 form;
    form.show();
    return app.exec();
}
