// subroutines: sums by a procedure and a function, a grid of houses drawn by
// a procedure, and an umbrella of parabola arcs, in three chained windows.
#include "examples/subroutines/Program.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    subroutines::Program program;
    program.start();
    return app.exec();
}
