// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"
#include "windownames.h"

#include "common/ui/application.h"
#include "common/ui/commandline.h"

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // The name and version are those of the build.
    const common::ProgramAbout about {
        QStringLiteral(PROGRAM_NAME), QStringLiteral(PROGRAM_VERSION),
        u"A walk through a virtual supermarket: pick an aisle, a shelf, a food and an amount,\n"
        u"see its nutrients against the US / Canadian Daily Values or the EU labelling RDA, and\n"
        u"build four meals. The data files are read from the current folder."_s};
    return common::runProgram<tellarin::Shared>(
        argc, argv, about, tellarin::programTitle,
        {tellarin::defineWindows, tellarin::openDefaultPrinter, tellarin::window::a1browse});
}
