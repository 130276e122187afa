// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/choices.h"
#include "quenby/columns.h"

#include "common/text/value.h"
#include "common/text/valuetable.h"

#include <array>

namespace quenby {

/// What the main window chose at start-up and the tables its data load read, read-only
/// after the load.
struct FoodTables {
    Database dbchoice = Database::unchosen;
    // The block of rdatab.csv read into refint.
    ReferenceSet refset = ReferenceSet::unchosen;

    // The food table: row n holds food number n (0..2000), columns 0..37 (col::).
    common::ValueTable foodtab {2001, col::count};
    // The number of the last food record read before the end record (not the largest).
    int foodcount = 0;
    // The reference intakes of refset: rows 1..19 the population groups (19 = labelgroup),
    // columns 1..14 (refcol::); row 0 and column 0 stay empty.
    common::ValueTable refint {populationGroups + 1, refcol::count};
    // The amino acids: aaname 1..9; aafoodname and aatable rows 0 (the requirement pattern)
    // to 30 (the foods); aatable columns 1 serving, 2 protein, 3..11 the amino acids.
    // Index 0 of aaname and rows 31 and 32 stay empty.
    std::array<common::Value, 10> aaname;
    std::array<common::Value, 33> aafoodname;
    common::ValueTable aatable {33, 12};
};

} // namespace quenby
