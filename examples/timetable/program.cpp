// Program entry of timetable: one window, the weekly timetable.
#include "common/Application.h"
#include "main.h"

int main(int argc, char *argv[])
{
    common::Application app(argc, argv);
    timetable::TForm1 form;
    form.show();
    return app.exec();
}
