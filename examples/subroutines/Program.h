// The program's three windows, created together at start as the application
// owns them: the sums window (the main window), the houses and the umbrella.
// The program routes each "Келесi" to the next window, shown modally;
// closing any window ends the program.
#pragma once

#include "examples/subroutines/HousesWindow.h"
#include "examples/subroutines/SumsWindow.h"
#include "examples/subroutines/UmbrellaWindow.h"

namespace subroutines {

class Program
{
    Q_DISABLE_COPY_MOVE(Program)

public:
    Program();

    // Shows the main window; the other two wait for their "Келесi".
    void start();

    SumsWindow Form1;
    HousesWindow Form2;
    UmbrellaWindow Form3;
};

} // namespace subroutines
