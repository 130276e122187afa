// SPDX-License-Identifier: GPL-3.0-or-later
#include "mealtables.h"

#include <algorithm>

namespace tellarin {

// A number that is not a meal gives 0 rows. A count below 0 gives 0, and a count above 100 gives
// 100.
int mealRows(const Meals &meals, int meal)
{
    if (!isMeal(meal))
        return 0;
    return std::clamp(meals.mealcount[std::size_t(meal)], 0, mealCapacity);
}

bool mealIsFull(const Meals &meals, int meal)
{
    return isMeal(meal) && meals.mealcount[std::size_t(meal)] >= mealCapacity;
}

// The count goes up before the food is stored, because storeFood writes to the row that the count
// names. The calls must come in that order.
bool countFoodForMeal(Meals &meals, int meal)
{
    if (!isMeal(meal) || mealIsFull(meals, meal))
        return false;
    ++meals.mealcount[std::size_t(meal)];
    return true;
}

bool storeFood(Meals &meals, int meal, const CurrentFood &food, const ColumnValues &portion)
{
    if (!isMeal(meal))
        return false;
    // The first food counted (count 1) goes into row 1. A count of 0 means nothing was counted, so
    // nothing is stored.
    const int row = meals.mealcount[std::size_t(meal)];
    if (row < 1 || row > mealCapacity)
        return false;
    common::ValueTable &table = meals.mealtab[std::size_t(meal)];
    table.at(row, col::number) = row;
    table.at(row, col::name) = food.foodname;
    table.at(row, col::servingtext) = food.servingdesc;
    table.at(row, col::avgserving) = food.foodamount;
    table.at(row, col::unit) = food.servingunit;
    for (int column = col::kcal; column <= col::vitaminc; ++column)
        table.at(row, column) = portion[std::size_t(column)];
    return true;
}

ColumnValues mealTotals(const common::ValueTable &meal, int rows)
{
    ColumnValues totals;
    // Rows are clamped to the table's last row; row 0 is never summed.
    rows = std::clamp(rows, 0, meal.rows() - 1);
    for (int column = col::kcal; column <= col::vitaminc; ++column) {
        double sum = 0;
        for (int row = 1; row <= rows; ++row) {
            // Text and empty cells count as 0, and negative markers for unavailable data are
            // skipped. For example, 12, -1 and 3.5 total 15.5.
            const double value = meal.at(row, column).numeric().value_or(0);
            if (value > 0)
                sum += value;
        }
        totals[std::size_t(column)] = sum;
    }
    return totals;
}

} // namespace tellarin
