#include "program.h"
#include "windownames.h"

#include "common/ui/fonts.h"
#include "common/ui/framestyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new common::FrameStyle);
    QApplication::setApplicationDisplayName(quenby::programTitle);
    QApplication::setFont(common::sansFont());
    app.setQuitOnLastWindowClosed(false);

    quenby::Shared shared;
    shared.openPrinter = [&shared] { return quenby::openDefaultPrinter(shared); };
    common::WindowRegistry windows;
    quenby::defineWindows(windows, shared);
    windows.show(quenby::window::Form1);
    return app.exec();
}
