// SPDX-License-Identifier: GPL-3.0-or-later
#include "mealtables.h"

#include <algorithm>

namespace tellarin {

namespace {

bool isMeal(int meal)
{
    return meal >= 1 && meal <= 4;
}

} // namespace

int mealRows(const Shared &shared, int meal)
{
    if (!isMeal(meal))
        return 0;
    return std::clamp(shared.mealcount[std::size_t(meal)], 0, mealCapacity);
}

bool mealIsFull(const Shared &shared, int meal)
{
    return isMeal(meal) && shared.mealcount[std::size_t(meal)] >= mealCapacity;
}

bool countFoodForMeal(Shared &shared, int meal)
{
    if (!isMeal(meal) || mealIsFull(shared, meal))
        return false;
    ++shared.mealcount[std::size_t(meal)];
    return true;
}

bool storeCurrentFood(Shared &shared, int meal)
{
    if (!isMeal(meal))
        return false;
    const int row = shared.mealcount[std::size_t(meal)];
    if (row < 1 || row > mealCapacity)
        return false;
    common::ValueTable &table = shared.mealtab[std::size_t(meal)];
    table.at(row, col::number) = row;
    table.at(row, col::name) = shared.foodname;
    table.at(row, col::servingtext) = shared.servingdesc;
    table.at(row, col::avgserving) = shared.foodamount;
    table.at(row, col::unit) = shared.servingunit;
    for (int column = col::kcal; column <= col::vitaminc; ++column)
        table.at(row, column) = shared.nutval[std::size_t(column)];
    return true;
}

ColumnValues mealTotals(const common::ValueTable &meal, int rows)
{
    ColumnValues totals;
    rows = std::clamp(rows, 0, meal.rows() - 1);
    for (int column = col::kcal; column <= col::vitaminc; ++column) {
        double sum = 0;
        for (int row = 1; row <= rows; ++row) {
            const double value = meal.at(row, column).numeric().value_or(0);
            if (value > 0)
                sum += value;
        }
        totals[std::size_t(column)] = sum;
    }
    return totals;
}

} // namespace tellarin
