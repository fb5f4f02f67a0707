// clockdate: the current time and date and a calendar drop-down, the
// textbook's example for the date-and-time type.
#include "examples/clockdate/ClockWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    clockdate::ClockWindow form;
    form.show();
    return app.exec();
}
