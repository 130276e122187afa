// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/columns.h"

#include "common/text/valuetable.h"

namespace quenby {

/// The meals a food can be added to, 1..mealCount.
inline constexpr int mealCount = 4;
/// The row of mealtot, and the mealno, of the total to date of all meals.
inline constexpr int totalToDate = mealCount + 1;

/// One of the meals.
inline bool isMeal(int mealno)
{
    return mealno >= 1 && mealno <= mealCount;
}

/// One of the meals or the total to date.
inline bool isMealOrTotal(int mealno)
{
    return mealno >= 1 && mealno <= totalToDate;
}

/// The meals and their total to date.
struct MealTotals {
    // Rows 1..mealCount the meals, row totalToDate the total; column 1 (col::nfoods) counts
    // the foods, columns 10..37 sum their portions. The data load sets rows 1..totalToDate,
    // columns 1..37 to the number 0; row 0 and column 0 stay empty.
    common::ValueTable mealtot {totalToDate + 1, col::count};
    // The meal a food goes to (0: none); totalToDate in the meal analysis.
    int mealno = 0;
};

} // namespace quenby
