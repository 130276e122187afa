// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meals.h"
#include "workingvalues.h"

#include "tellarin/supermarket/currentfood.h"

namespace tellarin {

/// The rows of meal k that hold its foods: its count, never more than the table has.
int mealRows(const Meals &meals, int meal);

/// True when meal k already counts as many foods as it can hold.
bool mealIsFull(const Meals &meals, int meal);

/// Raises the count of meal k by one, as choosing it for a food does; false, with
/// nothing changed, when the meal is full.
bool countFoodForMeal(Meals &meals, int meal);

/// Stores a food and its portion values into the row of meal k that its count names;
/// false, with nothing stored, when that row lies outside the table.
bool storeFood(Meals &meals, int meal, const CurrentFood &food, const ColumnValues &portion);

/// The sum of each nutrient column (kcal to vitaminc) over rows 1..rows of a meal table,
/// counting only values above 0; other columns stay empty.
ColumnValues mealTotals(const common::ValueTable &meal, int rows);

} // namespace tellarin
