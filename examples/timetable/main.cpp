// Program entry of timetable: one window, the weekly timetable.
#include "common/Application.h"
#include "examples/timetable/TimetableWindow.h"

int main(int argc, char *argv[])
{
    common::Application app(argc, argv, common::Application::Look::Classic, common::Application::Language::Russian);
    timetable::TimetableWindow form;
    form.show();
    return app.exec();
}
