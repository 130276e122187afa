// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/fieldreader.h"
#include "common/text/reportprinter.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace common {

/// What a program prints of its saved results when its run ends.
struct EndPrintout {
    /// The saved results file, read back whole before a printer is opened.
    QString savedPath;
    /// The printer; unset, or giving none, means that no printer is available.
    std::function<std::unique_ptr<ReportPrinter>()> openPrinter;
    /// Runs on the open printer before anything is printed: the font, the user's name.
    std::function<void(ReportPrinter &)> prepare = {};
    /// Prints the saved results read back.
    std::function<void(ReportPrinter &, FieldReader &)> compose;
};

/// Where the printout stopped, if it did.
enum class PrintoutFailure {
    none,
    /// The saved results could not be read back, before printing or while printing.
    unreadable,
    /// No printer could be used.
    noPrinter,
    /// The printer could not complete the printout.
    unfinished,
};

struct PrintoutResult {
    PrintoutFailure failure = PrintoutFailure::none;
    /// Why, in the words of the file or the printer; empty when it was printed.
    QString why;
    /// The printer once it was open, for the caller to keep until the program ends.
    std::unique_ptr<ReportPrinter> printer;
};

/// The printout at the end of a run, in both programs: reads the saved results back, opens
/// the printer, prepares it, composes the printout and sends it. When it went into a file or
/// waits on a stopped printer, a box over `window` tells so, with the normal pointer, and
/// returns when it is closed.
/// What failed is returned for the program to tell in its own words; a printout cut short by
/// a file that reads wrong is still sent.
PrintoutResult printAtTheEnd(QWidget *window, const QString &caption, const EndPrintout &printout);

} // namespace common
