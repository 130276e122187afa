// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "windownames.h"

#include "analysis/yanalysis.h"
#include "analysis/ymeals.h"
#include "analysis/zendform.h"
#include "supermarket/a1browse.h"
#include "supermarket/aisleform.h"
#include "supermarket/aisles.h"
#include "supermarket/xselection.h"

#include "common/ui/deviceprinter.h"

namespace tellarin {

// Each factory lambda captures shared and windows by reference, so both must outlive every window
// the registry creates from these factories.
void defineWindows(common::WindowRegistry &windows, Shared &shared)
{
    windows.define(window::a1browse, [&] { return new A1browse(shared, windows); });
    windows.define(window::xselection, [&] { return new Xselection(shared, windows); });
    // There is one window per aisle. Each factory captures its Aisle by reference, and that
    // reference stays valid because aisles() returns a const function-local static vector that is
    // never resized.
    for (const Aisle &aisle : aisles())
        windows.define(aisle.window, [&] { return new AisleForm(shared, windows, aisle); });
    windows.define(window::yanalysis, [&] { return new Yanalysis(shared, windows); });
    windows.define(window::ymeals, [&] { return new Ymeals(shared, windows); });
    windows.define(window::zendform, [&] { return new Zendform(shared, windows); });

    // A close box never loses the meals: it does what "end" does.
    windows.setCloseHandler([&](common::Form &form) {
        // After a failed start the close goes ahead and the program ends. The end window writes to
        // the results files, and those were never opened in that case.
        if (shared.results.startupFailed) {
            windows.endProgram();
            return true;
        }
        // Otherwise the end window opens, named after the form being closed, and the handler
        // returns false. The failed-start case above returns true after ending the program.
        windows.moveTo(window::zendform, form.objectName(), common::Leave::Stay);
        return false;
    });
}

std::unique_ptr<common::ReportPrinter> openDefaultPrinter(const Shared &shared, const QString &printModule)
{
    // The printer is opened beside the results text file whose path the start-up load stored in
    // txtpath, under the program's title.
    return common::openPrinterBeside(shared.results.txtpath, programTitle, printModule);
}

} // namespace tellarin
