// The program's three windows, created together at start as the application
// owns them: the sums window (the main window), the houses and the umbrella.
// Each "Келесi" shows the next one modally; closing any ends the program.
#pragma once

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

namespace subroutines {

class Program
{
    Q_DISABLE_COPY_MOVE(Program)

public:
    Program();

    // Shows the main window; the other two wait for their "Келесi".
    void start();

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
};

} // namespace subroutines
