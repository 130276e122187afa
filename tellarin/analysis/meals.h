// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/columns.h"

#include "common/text/valuetable.h"

#include <array>
#include <utility>

namespace tellarin {

/// The number of meals a user builds, numbered 1..4.
inline constexpr int numberOfMeals = 4;
/// Each meal holds at most this many foods, in rows 1..100 of its table.
inline constexpr int mealCapacity = 100;

/// A meal's number is its index: index 0 is unused.
template<typename T> using PerMeal = std::array<T, numberOfMeals + 1>;

namespace detail {
template<std::size_t... meal> PerMeal<common::ValueTable> emptyMealTables(std::index_sequence<meal...>)
{
    return {(void(meal), common::ValueTable(mealCapacity + 1, col::count))...};
}
} // namespace detail

/// The four meals: what the analysis window puts in them, which the meal summary and
/// the export read.
struct Meals {
    // Rows 0..100, columns as the food table.
    PerMeal<common::ValueTable> mealtab = detail::emptyMealTables(std::make_index_sequence<numberOfMeals + 1>());
    PerMeal<int> mealcount {};
    // True once the end window has closed the summaries file and written the export:
    // from then on nothing may add to a meal or save a summary.
    bool resultsClosed = false;
};

/// Whether k names one of the meals.
constexpr bool isMeal(int k)
{
    return k >= 1 && k <= numberOfMeals;
}

} // namespace tellarin
