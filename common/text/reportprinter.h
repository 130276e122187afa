// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "textoutput.h"

#include <QString>

namespace common {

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
    /// True when the printout goes into a file rather than to a printer.
    virtual bool printsToFile() const = 0;
    /// Where the printout goes: the printer's name, or the path of the file.
    virtual QString destination() const = 0;
};

} // namespace common
