// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "studies.h"
#include "windownames.h"

#include "mainwindow/addfood.h"
#include "mainwindow/browse1.h"
#include "mainwindow/form1.h"
#include "mainwindow/sectionform.h"
#include "mainwindow/supermarket.h"

#include "common/ui/deviceprinter.h"

namespace quenby {

void defineWindows(common::WindowRegistry &windows, Shared &shared)
{
    windows.define(window::Form1, [&] { return new Form1(shared, windows); });
    windows.define(window::browse1, [&] { return new Browse1(shared, windows); });
    for (const Section &section : sections())
        windows.define(section.window, [&] { return new SectionForm(shared, windows, section); });
    windows.define(window::addfood, [&] { return new Addfood(shared, windows); });

    defineAnalysisWindows(windows, shared);
    defineEnergyWindows(windows, shared);
    defineProteinWindows(windows, shared);

    // A close box ends the run as "End the program" does without printing: the results
    // files are closed with everything saved so far.
    windows.setCloseHandler([&](common::Form &) {
        shared.resultsFile.close();
        shared.exportFile.close();
        windows.endProgram();
        return true;
    });
}

std::unique_ptr<common::ReportPrinter> openDefaultPrinter(const Shared &shared, const QString &printModule)
{
    return common::openPrinterBeside(shared.txtpath, programTitle, printModule);
}

} // namespace quenby
