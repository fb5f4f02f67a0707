// curves: plots a spiral, a sine wave, a rose and a parabola point by point,
// each redrawn every second once the axes are drawn.
#include "examples/curves/PlotWindow.h"

#include "common/Application.h"

int main(int argc, char **argv)
{
    common::Application app(argc, argv);
    curves::PlotWindow form;
    form.show();
    return app.exec();
}
