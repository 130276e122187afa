// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/choices.h"

#include "common/text/fieldreader.h"
#include "common/text/reportprinter.h"

#include <QString>

namespace quenby {

/// Prints the saved sections of the results text file under page headings naming the user,
/// then the closing lines. A meal section printed with all the others has a page of its
/// own; other sections share a page, three on the first and four on each later one, food
/// sections that are left out still counting. A file that ends inside a section prints
/// what there is. When a save failed (incomplete names why), the closing lines follow a line
/// that says the printout is incomplete.
void printSavedResults(common::FieldReader &results, PrintChoice choice, const QString &name,
                       common::ReportPrinter &printer, const QString &incomplete = {});

} // namespace quenby
