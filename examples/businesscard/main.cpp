// businesscard: the Object Inspector's example, a business card whose look
// comes from properties and whose circle changes colour.
#include "examples/businesscard/CardWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    businesscard::CardWindow form;
    form.show();
    return app.exec();
}
