// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "columns.h"
#include "referenceset.h"

#include "common/text/resultsfile.h"
#include "common/text/resultsfolder.h"
#include "common/text/value.h"
#include "common/text/valuetable.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace common {
class ReportPrinter;
}

namespace tellarin {

/// A table with one value per column of the food table.
using ColumnValues = std::array<common::Value, col::count>;

/// The program-wide variables of tellarin. Each window gets a reference to it.
struct Shared {
    // The food table: rows 0..4000 are food numbers, columns 0..50.
    common::ValueTable foodtab {4001, col::count};
    // The number of the last food record read before the end record; empty when none.
    common::Value foodcount;

    // The current food, also the read buffer of the food load.
    common::Value foodno;
    common::Value foodname;
    common::Value servingdesc;
    common::Value foodamount;
    common::Value servingunit;
    // The working values, by column (3 and 7..50 are used).
    ColumnValues nutval;

    // Empty until chosen.
    std::optional<ReferenceSet> refset;
    // Reference values by nutrient column; empty where a set has none.
    ColumnValues dailyvalues;
    ColumnValues eulabelrda;
    // Percentages of the reference values, by nutrient column.
    ColumnValues pcdv;
    ColumnValues pcrda;

    // The walk through the supermarket.
    QString aislename;
    qint16 shelfcode = 0;

    // The four meals, indexed 1..4 (0 unused): rows 0..100, columns as the food table.
    std::array<common::ValueTable, 5> mealtab {common::ValueTable(101, col::count), common::ValueTable(101, col::count),
                                               common::ValueTable(101, col::count), common::ValueTable(101, col::count),
                                               common::ValueTable(101, col::count)};
    std::array<int, 5> mealcount {};
    // True once the end window has closed the summaries file and written the export:
    // from then on nothing may add to a meal or save a summary.
    bool resultsClosed = false;

    // True when the start-up load failed twice: the program cannot go on.
    bool startupFailed = false;

    // Where the data files are when the current folder does not hold them.
    QString installedDataFolder;

    // The results files: foodout2.txt (the saved summaries) and foodout.csv (the export),
    // in the folder that this run holds; the files close before the folder is let go.
    common::ResultsFolder resultsFolder {QStringLiteral("tellarin.lock")};
    QString txtpath;
    QString csvpath;
    // True when the start-up load had to put them in the fallback folder.
    bool resultsInFallback = false;
    common::ResultsFile summariesFile;
    common::ResultsFile exportFile;

    // Opens the printer for the printout; tests put a recording printer here.
    std::function<std::unique_ptr<common::ReportPrinter>()> openPrinter;
};

} // namespace tellarin
