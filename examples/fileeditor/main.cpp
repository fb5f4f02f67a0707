// fileeditor: the file topic's text editor, which opens and saves files
// through the standard dialogs, writes a numbered copy and picks its font
// and background colour.
#include "examples/fileeditor/FileEditorWindow.h"

#include "common/Application.h"
#include "common/Messages.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    common::setProgramTitle(QStringLiteral("Мәтін өңдегіш"));
    fileeditor::FileEditorWindow window;
    window.show();
    return app.exec();
}
