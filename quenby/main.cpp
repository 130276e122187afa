#include "program.h"
#include "windownames.h"

#include "common/ui/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::setUpApplication(app, quenby::programTitle);

    quenby::Shared shared;
    shared.openPrinter = [&shared] { return quenby::openDefaultPrinter(shared); };
    common::WindowRegistry windows;
    quenby::defineWindows(windows, shared);
    windows.show(quenby::window::Form1);
    return app.exec();
}
