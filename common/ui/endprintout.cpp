// SPDX-License-Identifier: GPL-3.0-or-later
#include "endprintout.h"

#include "deviceprinter.h"
#include "mousepointer.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace common {

// The file is read back first so that a result file that cannot be read never opens a printer.
// Each early return leaves result.printer empty, so a printer is handed back only once it is open.
PrintoutResult printAtTheEnd(QWidget *window, const QString &caption, const EndPrintout &printout)
{
    PrintoutResult result;
    std::optional<FieldReader> saved;
    try {
        saved.emplace(printout.savedPath);
    } catch (const DataFileError &error) {
        // Nothing is printed, so no printer is opened for it.
        result.failure = PrintoutFailure::unreadable;
        result.why = error.message();
        return result;
    }

    // An unset openPrinter and a printer that failed to open both count as no printer; the failed
    // printer's errorString becomes the reason before it is dropped.
    result.printer = printout.openPrinter ? printout.openPrinter() : nullptr;
    if (!result.printer || !result.printer->isOpen()) {
        result.failure = PrintoutFailure::noPrinter;
        result.why = result.printer ? result.printer->errorString() : u"no printer is available."_s;
        result.printer.reset();
        return result;
    }
    ReportPrinter &printer = *result.printer;
    if (printout.prepare)
        printout.prepare(printer);

    // A read error while composing is recorded but does not return: finish() still runs, so the
    // part composed so far is sent.
    try {
        printout.compose(printer, *saved);
    } catch (const DataFileError &error) {
        result.failure = PrintoutFailure::unreadable;
        result.why = error.message();
    }
    // A finish failure is recorded only when nothing failed before it. For example, an unreadable
    // file followed by a failed finish() stays unreadable, with the file's message.
    if (!printer.finish() && result.failure == PrintoutFailure::none) {
        result.failure = PrintoutFailure::unfinished;
        result.why = printer.errorString();
    }
    // The pointer is reset before the box because showDelivery returns only when the box is
    // closed.
    if (result.failure == PrintoutFailure::none && printer.delivery().way != Delivery::Way::printed) {
        setNormalPointer();
        showDelivery(window, caption, printer.delivery());
    }
    return result;
}

} // namespace common
