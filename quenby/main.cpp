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
        u"Analyses foods and meals against the UK, USA or EU reference intakes, and studies\n"
        u"energy needs, protein requirements, protein quality and the food sources of nutrients.\n"
        u"The data files are read from the current folder."_s};
    return common::runProgram<quenby::Shared>(
        argc, argv, about, quenby::programTitle,
        {quenby::defineWindows, quenby::openDefaultPrinter, quenby::window::Form1});
}
