#include "program.h"
#include "windownames.h"

#include "common/ui/application.h"
#include "common/ui/commandline.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The name and version are those of the build.
    const common::ProgramAbout about {
        QStringLiteral(PROGRAM_NAME), QStringLiteral(PROGRAM_VERSION),
        u"A walk through a virtual supermarket: pick an aisle, a shelf, a food and an amount,\n"
        u"see its nutrients against the US / Canadian Daily Values or the EU labelling RDA, and\n"
        u"build four meals. The data files are read from the current folder."_s};
    return common::runProgram(argc, argv, about, tellarin::programTitle, [] {
        tellarin::Shared shared;
        shared.openPrinter = [&shared] { return tellarin::openDefaultPrinter(shared); };
        common::WindowRegistry windows;
        tellarin::defineWindows(windows, shared);
        windows.show(tellarin::window::a1browse);
        return QApplication::exec();
    });
}
