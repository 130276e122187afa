// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"
#include "windownames.h"

#include "common/ui/application.h"
#include "common/ui/commandline.h"

using namespace Qt::StringLiterals;

// Builds the program's name, version and description of its data and results folders, then hands
// control to runProgram.
int main(int argc, char *argv[])
{
    // The name and version are those of the build.
    const common::ProgramAbout about {
        QStringLiteral(PROGRAM_NAME), QStringLiteral(PROGRAM_VERSION),
        u"Analyses foods and meals against the UK, USA or EU reference intakes, and studies\n"
        u"energy needs, protein requirements, protein quality and the food sources of nutrients.\n"
        u"\n"
        u"The data files (food.csv, mtwcomp.csv, rdatab.csv, aacomp.csv) are all read from the\n"
        u"current folder when that holds any of them, and one missing there is refused; else from\n"
        u"the program's data folder, ../share/quenby from the folder of the program\n"
        u"(/usr/share/quenby for /usr/bin/quenby). The results files go to the folder named by temp\n"
        u"(else TMPDIR, else /tmp), or the home folder while tellarin keeps its results there; while\n"
        u"quenby runs, a second start with the same folder is refused."_s};
    // Shared is the state common to every window. The window definitions, the default-printer
    // opening and Form1 as the first window are passed together.
    return common::runProgram<quenby::Shared>(
        argc, argv, about, quenby::programTitle,
        {quenby::defineWindows, quenby::openDefaultPrinter, quenby::window::Form1});
}
