#include "program.h"
#include "windownames.h"

#include "common/ui/fonts.h"
#include "common/ui/framestyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new common::FrameStyle);
    QApplication::setApplicationDisplayName(tellarin::programTitle);
    QApplication::setFont(common::sansFont());
    app.setQuitOnLastWindowClosed(false);

    tellarin::Shared shared;
    shared.openPrinter = [&shared] { return tellarin::openDefaultPrinter(shared); };
    common::WindowRegistry windows;
    tellarin::defineWindows(windows, shared);
    windows.show(tellarin::window::a1browse);
    return app.exec();
}
