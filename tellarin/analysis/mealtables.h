// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/shared.h"

namespace tellarin {

/// The four meals: each holds at most this many foods, in rows 1..100 of its table.
inline constexpr int mealCapacity = 100;

/// The rows of meal k that hold its foods: its count, never more than the table has.
int mealRows(const Shared &shared, int meal);

/// True when meal k already counts as many foods as it can hold.
bool mealIsFull(const Shared &shared, int meal);

/// Raises the count of meal k by one, as choosing it for a food does; false, with
/// nothing changed, when the meal is full.
bool countFoodForMeal(Shared &shared, int meal);

/// Stores the current food and its portion values (nutval) into the row of meal k that
/// its count names; false, with nothing stored, when that row lies outside the table.
bool storeCurrentFood(Shared &shared, int meal);

/// The sum of each nutrient column (kcal to vitaminc) over rows 1..rows of a meal table,
/// counting only values above 0; other columns stay empty.
ColumnValues mealTotals(const common::ValueTable &meal, int rows);

} // namespace tellarin
