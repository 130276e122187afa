#include "program.h"
#include "windownames.h"

#include "common/ui/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::setUpApplication(app, tellarin::programTitle);

    tellarin::Shared shared;
    shared.openPrinter = [&shared] { return tellarin::openDefaultPrinter(shared); };
    common::WindowRegistry windows;
    tellarin::defineWindows(windows, shared);
    windows.show(tellarin::window::a1browse);
    return app.exec();
}
