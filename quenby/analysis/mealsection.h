// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/text/textoutput.h"

// The meal section of the results text file: one meal, or the total to date, against a
// population group, as its analysis showed it.
namespace quenby {

/// What a meal analysis showed, kept with the window that shows it, so that saving it
/// later writes what is on screen even when another analysis has run in between.
struct MealAnalysis : WorkingValues {
    int mealno = 0;
    common::Value nfoods;
    int refgroup = 0;
    QString grouplabel;
    QString refunit;
};

/// The meal analysis that the program-wide values hold now.
MealAnalysis mealAnalysisOf(const Shared &shared);

/// The meal section: its code line, exactly 35 lines ending with a rule, and 2 blank lines.
void writeMealSection(common::TextOutput &out, const MealAnalysis &meal);

} // namespace quenby
