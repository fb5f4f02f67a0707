// guestbook: «Қонақтар кітабы», greetings for the guests in a memo with
// their count, and a shape that changes colour and form.
#include "examples/guestbook/GuestBookWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    guestbook::GuestBookWindow window;
    window.show();
    return app.exec();
}
