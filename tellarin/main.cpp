// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"
#include "windownames.h"

#include "common/ui/application.h"
#include "common/ui/commandline.h"

using namespace Qt::StringLiterals;

// Builds the about text and hands it to runProgram. Also passed are Shared as the state the
// windows share, the title, the window definitions, the printer opener and a1browse as the first
// window.
int main(int argc, char *argv[])
{
    // The name and version are those of the build.
    const common::ProgramAbout about {
        QStringLiteral(PROGRAM_NAME), QStringLiteral(PROGRAM_VERSION),
        u"A walk through a virtual supermarket: pick an aisle, a shelf, a food and an amount,\n"
        u"see its nutrients against the US / Canadian Daily Values or the EU labelling RDA, and\n"
        u"build four meals.\n\n"
        u"The food file, tellarindata.csv, is read from the current folder when that holds it,\n"
        u"else from the program's data folder, ../share/tellarin from the folder of the program\n"
        u"(/usr/share/tellarin for /usr/bin/tellarin). The results files go to the folder named by\n"
        u"temp (else TMPDIR, else /tmp), or the home folder while quenby keeps its results there;\n"
        u"while tellarin runs, a second start with the same folder is refused."_s};
    // runProgram's result becomes the exit status.
    return common::runProgram<tellarin::Shared>(
        argc, argv, about, tellarin::programTitle,
        {tellarin::defineWindows, tellarin::openDefaultPrinter, tellarin::window::a1browse});
}
