// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/fieldreader.h"
#include "common/text/reportprinter.h"

#include <QString>

namespace tellarin {

/// Prints the saved summaries read back from the summaries file: the first-page heading
/// with the user's name, every line of the file whole from column 5 (a line of blanks as
/// an empty line), a new page with its page heading at each "newpage", and the end lines
/// at "finished" (or at the end of a file that was cut short). The printer font is a
/// fixed-pitch font at 10 points. When a save failed (incomplete names why), the end lines
/// follow a line that says the printout is incomplete.
void printSavedSummaries(common::ReportPrinter &printer, common::FieldReader &summaries, const QString &name,
                         const QString &incomplete = {});

} // namespace tellarin
