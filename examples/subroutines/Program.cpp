// Linking the three windows of the subroutines demo.
#include "examples/subroutines/Program.h"

#include "common/Window.h"

namespace subroutines {

Program::Program()
{
    QObject::connect(&Form1, &DemoWindow::nextRequested, &Form2, [this] { common::showModal(&Form2); });
    QObject::connect(&Form2, &DemoWindow::nextRequested, &Form3, [this] { common::showModal(&Form3); });
}

void Program::start()
{
    Form1.show();
}

} // namespace subroutines
