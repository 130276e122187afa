// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choices.h"
#include "columns.h"
#include "quenby/analysis/meals.h"
#include "quenby/analysis/workingvalues.h"
#include "quenby/energy/energyunit.h"
#include "quenby/energy/personkind.h"
#include "quenby/mainwindow/currentfood.h"
#include "quenby/mainwindow/foodtables.h"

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

/// The seven activity classes of the diary, indexed 1..7 (0 unused).
inline constexpr int activityClasses = 7;
template<typename T> using PerActivityClass = std::array<T, activityClasses + 1>;

/// The program-wide variables of quenby, in parts owned by the subsystems that write them.
/// Each window gets a reference to it; nothing in it is reset when a window is unloaded. A
/// cell never filled is empty.
struct Shared : FoodTables, CurrentFood, MealTotals, WorkingValues, ComparedReference {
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

    // --- The results files, created by the data load and closed by "End the program".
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
