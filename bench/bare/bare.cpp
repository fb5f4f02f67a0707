// The baseline of the start-up benchmark: the barest Qt window, built with the
// same compiler, Qt and options as the textbook's programs. bench/run sets
// ONDASKOR_BENCH_FIRST_FRAME and times its first frame against theirs.
#include "common/Application.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    common::watchFirstFrame();
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
