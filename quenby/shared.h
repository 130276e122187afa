// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choices.h"
#include "columns.h"
#include "quenby/energy/energyunit.h"
#include "quenby/energy/personkind.h"

#include "common/text/resultsfile.h"
#include "common/text/resultsfolder.h"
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

/// The seven activity classes of the diary, indexed 1..7 (0 unused).
inline constexpr int activityClasses = 7;
template<typename T> using PerActivityClass = std::array<T, activityClasses + 1>;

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
    // Printed after a percentage of the reference: " % RNI", " % RDA", " % PRI" (the
    // nutrient-sources window keeps it without the leading blank).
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

    // --- The person under study. The main window's load sets the defaults once per run.
    PersonKind persontype = PersonKind::man;
    int age = 0; // years
    int height = 0; // cm
    // kg: a number, or the text with one decimal that a window stored.
    common::Value weight;
    // The body mass index, as display text.
    common::Value bmi;
    // The basal metabolic rate: MJ per day, then per day in energyunit, then that rounded to
    // a whole number as the diary shows it.
    common::Value bmr;
    EnergyUnit energyunit = EnergyUnit::kJ;
    // The physical activity level, rounded to two decimals as it is shown; empty when the
    // rounded BMR is 0.
    common::Value pal;

    // --- The activity diary: whole hours and minutes of each class (they add up to 24 h),
    // and the energy of each class and of the day, rounded to whole numbers as they are shown.
    PerActivityClass<int> acthours {};
    PerActivityClass<int> actmins {};
    PerActivityClass<double> actenergy {};
    double totalenergy = 0;
    common::Value bmrperminute;

    // --- The experiments: the weight simulation and the nitrogen balance experiment.
    // Rows 0..10 (one per week) by columns 0..10.
    common::ValueTable expttable {11, 11};
    int weekno = 0;
    // The latest week's intake of the weight simulation, per day in energyunit, whole.
    common::Value weekintake;
    // The weight when the experiment began.
    common::Value startweight;

    // --- The protein quality study: the score table (rows 0..4, columns 0..11) and the two
    // foods chosen with their mixture. They outlive the window. The scores are rounded to two
    // decimals and the mixture's protein to a tenth, as they are shown.
    common::ValueTable scoretable {5, 12};
    int food1no = 0;
    int food2no = 0;
    common::Value food1name;
    common::Value food2name;
    common::Value food1serving;
    common::Value food2serving;
    common::Value food1protein;
    common::Value food2protein;
    common::Value food1score;
    common::Value food2score;
    common::Value mixscore;
    int food1limit = 0;
    int food2limit = 0;
    int mixlimit = 0;
    common::Value mixprotein;

    // Where the data files are when the current folder does not hold them.
    QString installedDataFolder;

    // --- The results files, created by the data load and closed by "End the program", in
    // the folder that this run holds from its start; the files close before it is let go.
    common::ResultsFolder resultsFolder {QStringLiteral("quenby.lock")};
    QString txtpath;
    QString csvpath;
    // File 6, foodout.txt: the saved sections, each a code line, its lines and blank lines.
    common::ResultsFile resultsFile;
    // File 7, foodout.csv: the heading line and one row per food added to a meal.
    common::ResultsFile exportFile;

    // Opens the printer for the end printout; tests put a recording printer here.
    std::function<std::unique_ptr<common::ReportPrinter>()> openPrinter;

    // --- Protein and nutrient sources
    // The nitrogen balance experiment: the requirement (g protein per day), the highest
    // daily balance, the growth allowance and the deficit to repay (mmol N) and the week's
    // intake.
    double proteinreq = 0;
    int balancecap = 0;
    double growthallowance = 0;
    double ndeficit = 0;
    int proteinintake = 0;
    // Gives the seed of each new nitrogen balance experiment; unset, the clock seeds it.
    std::function<unsigned()> randomseed;
    // The nutrient-sources search: the nutrient, its food table column and reference
    // intake, and the band of percentages of that intake with its word.
    QString nutrientword;
    int nutrientcol = 0;
    common::Value nutrientref;
    QString bandword;
    int bandlower = 0;
    int bandupper = 0;
};

} // namespace quenby
