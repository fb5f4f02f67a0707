// editor: the menus topic's text editor with a main menu, a context menu, a
// tool bar and a status bar.
#include "examples/editor/EditorWindow.h"

#include "common/Application.h"
#include "common/Messages.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    common::setProgramTitle(QStringLiteral("Мәтін өңдегіш"));
    editor::EditorWindow window;
    window.show();
    return app.exec();
}
