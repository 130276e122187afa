// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choices.h"
#include "columns.h"
#include "quenby/energy/diarystate.h"
#include "quenby/energy/experimentstate.h"
#include "quenby/energy/personstate.h"
#include "quenby/protein/proteinstate.h"

#include "common/text/resultsfile.h"
#include "common/text/value.h"
#include "common/text/valuetable.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace common {
class ReportPrinter;
}

namespace quenby {

/// One value per column of the food table, indexed by the column words of columns.h.
using ColumnValues = std::array<common::Value, col::count>;

/// The working values of one food portion or one meal, by column (10..37), as numbers
/// rounded as the analysis shows them (quenby/nutrients.h), and the values derived from
/// them. The program-wide variables hold the ones of the latest analysis; a meal analysis
/// keeps a copy of its own.
struct WorkingValues {
    ColumnValues nutval;
    common::Value pcenprot;
    common::Value pcencarb;
    common::Value pcenfat;
    common::Value sumfa;
    common::Value satshare;
    common::Value monoshare;
    common::Value polyshare;
    common::Value alcunits;
    common::Value saltg;
    // Whole-number percentages of the reference intake, by food table column; -1 when they
    // cannot be computed.
    ColumnValues pcref;
};

/// The program-wide variables of quenby. Each window gets a reference to it; nothing in it
/// is reset when a window is unloaded. A cell never filled is empty. The working values
/// (nutval, pcref and the values derived from them) come from WorkingValues.
struct Shared : WorkingValues {
    // --- The start-up choices of the main window.
    Database dbchoice = Database::unchosen;
    // The block of rdatab.csv read into refint.
    ReferenceSet refset = ReferenceSet::unchosen;

    // --- The tables of the data load, read-only after it.
    // The food table: row n holds food number n (0..2000), columns 0..37 (col::).
    common::ValueTable foodtab {2001, col::count};
    // The number of the last food record read before the end record (not the largest).
    int foodcount = 0;
    // The reference intakes of refset: rows 1..19 the population groups (19 = labelgroup),
    // columns 1..14 (refcol::); row 0 and column 0 stay empty.
    common::ValueTable refint {populationGroups + 1, refcol::count};
    // The amino acids: aaname 1..9; aafoodname and aatable rows 0 (the requirement pattern)
    // to 30 (the foods); aatable columns 1 serving, 2 protein, 3..11 the amino acids.
    // Index 0 of aaname and rows 31 and 32 stay empty.
    std::array<common::Value, 10> aaname;
    std::array<common::Value, 33> aafoodname;
    common::ValueTable aatable {33, 12};

    // --- The reference in use by the analyses.
    // The row of refint compared with (1..19).
    int refgroup = 0;
    // Printed after a percentage of the reference by the analyses: " % RNI", " % RDA",
    // " % PRI".
    QString refunit;
    // Names the population group chosen in the meal analysis; empty until one is chosen.
    QString grouplabel;

    // --- The meals: rows 1..4 the meals, row 5 the total to date; column 1 (col::nfoods)
    // counts the foods, columns 10..37 sum their portions. The data load sets rows 1..5,
    // columns 1..37 to the number 0; row 0 and column 0 stay empty.
    common::ValueTable mealtot {6, col::count};
    // 1..4 the meal a food goes to (0: none); 5 the total to date in the meal analysis.
    int mealno = 0;

    // --- The current food.
    common::Value foodno;
    common::Value foodname;
    common::Value foodamount;
    common::Value servingunit;
    // The number composed on the add-by-number window.
    qint16 chosenfood = 0;
    // 1 when the analysis is to open on chosenfood and foodname; the analysis sets it back to 0.
    int numberchosen = 0;
    // The shelf last chosen by a shelf button (1..57) and its words.
    qint16 shelfcode = 0;
    QString shelfname;

    // --- The studies, each part written by its own subsystem.
    PersonRecord person;
    ActivityDiary diary;
    ExperimentTables experiment;
    ProteinQuality proteinquality;
    NitrogenBalance nitrogen;

    // --- The results files, created by the data load and closed by "End the program".
    QString txtpath;
    QString csvpath;
    // File 6, foodout.txt: the saved sections, each a code line, its lines and blank lines.
    common::ResultsFile resultsFile;
    // File 7, foodout.csv: the heading line and one row per food added to a meal.
    common::ResultsFile exportFile;

    // Opens the printer for the end printout; tests put a recording printer here.
    std::function<std::unique_ptr<common::ReportPrinter>()> openPrinter;
};

} // namespace quenby
