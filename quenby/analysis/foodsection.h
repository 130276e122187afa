// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/text/textoutput.h"

// What adding the analysed food to a meal makes: the meal totals, the food section of the
// results text file and the row of the export file.
namespace quenby {

/// Adds the working values of the food to meal mealno (a meal, not the total) of mealtot:
/// one more food, the energy whatever its sign, every other nutrient only when it is 0 or more, the fat
/// shares in place of the fatty acids. Then sets the total to date to the sum of the
/// meals. Nothing happens for another mealno.
void addToMeal(MealTotals &meals, const WorkingValues &food);

/// The food section: its code line and exactly 20 lines, whatever the values.
void writeFoodSection(common::TextOutput &out, const Shared &shared);

/// The row of the export file: 31 fields in the order of its heading, a missing value as
/// -1. A name that holds a comma or a quote is quoted, so that it stays one field.
void writeExportRow(common::TextOutput &out, const Shared &shared);

} // namespace quenby
