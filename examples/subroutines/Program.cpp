// Linking the three windows of the subroutines demo.
#include "Program.h"

namespace subroutines {

Program::Program()
{
    Form1.setNextWindow(&Form2);
    Form2.setNextWindow(&Form3);
}

void Program::start()
{
    Form1.show();
}

} // namespace subroutines
