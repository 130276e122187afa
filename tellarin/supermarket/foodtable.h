// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/columns.h"
#include "tellarin/columnvalues.h"
#include "tellarin/referenceset.h"

#include "common/text/value.h"
#include "common/text/valuetable.h"

#include <optional>

namespace tellarin {

/// The highest food number the food file may give; a food's row is its number.
inline constexpr int lastFoodNumber = 4000;

/// The foods and the reference values they are compared with: the start-up load fills
/// them, the main aisle's choice sets refset, and from then on they are only read.
struct FoodTable {
    // Rows 0..4000 are food numbers, columns 0..50.
    common::ValueTable foodtab {lastFoodNumber + 1, col::count};
    // The number of the last food record read before the end record; empty when none.
    common::Value foodcount;

    // Empty until chosen.
    std::optional<ReferenceSet> refset;
    // Reference values by nutrient column; empty where a set has none.
    ColumnValues dailyvalues;
    ColumnValues eulabelrda;
};

} // namespace tellarin
