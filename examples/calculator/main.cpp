// calculator: the four operations on two typed numbers, the textbook's
// example of buttons.
#include "examples/calculator/CalculatorWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    calculator::CalculatorWindow window;
    window.show();
    return app.exec();
}
