// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "textoutput.h"

#include <QString>

namespace common {

/// What became of a finished printout.
struct Delivery {
    enum class Way {
        /// The printer took it.
        printed,
        /// The printer took it but is stopped: the job waits there.
        waiting,
        /// Saved as a PDF: no default printer is named anywhere.
        savedNoPrinter,
        /// Saved as a PDF: the default printer named no longer exists.
        savedPrinterGone,
        /// Saved as a PDF: the print service does not answer.
        savedNoService,
        /// Saved as a PDF: the printer refused the job.
        savedRefused,
        /// Saved as a PDF: the program's printing could not be loaded.
        savedNoPrinting,
    };
    Way way = Way::printed;
    /// The printer's name, where one is named.
    QString printer;
    /// The print service's words: why it refused, what a stopped printer says.
    QString reason;
    /// The job's number on the printer.
    int job = 0;
    /// The PDF's path, when it was saved.
    QString file;

    bool savedToFile() const { return way != Way::printed && way != Way::waiting; }
};

/// The printer as the programs use it: a font chosen by name, text at tab columns, new
/// pages. A page that runs full is broken by the printer itself. A printout gives the width
/// of its layout in columns (setLineWidth): the printer scales its pages to that width, and a
/// longer line continues on the next line.
class ReportPrinter : public TextOutput {
public:
    /// Chooses the font: "courier new" and "courier" are a fixed-pitch font. A size of 0
    /// keeps the printer's size (10 points).
    virtual void setFont(const QString &name, double pointSize = 0) = 0;
    virtual void newPage() = 0;
    /// Ends the document and sends it; false when that failed.
    virtual bool finish() = 0;
    virtual QString errorString() const = 0;
    /// False when the printer or the file could not be opened; errorString() says why.
    virtual bool isOpen() const = 0;
    /// Once finished: where the printout went.
    virtual Delivery delivery() const = 0;
};

} // namespace common
