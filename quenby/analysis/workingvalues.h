// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/columns.h"

#include "common/text/value.h"

#include <QString>

#include <array>

namespace quenby {

/// One value per column of the food table, indexed by the column words of columns.h.
using ColumnValues = std::array<common::Value, col::count>;

/// The working values of one food portion or one meal, by column (10..37), as numbers
/// rounded as the analysis shows them (quenby/nutrients.h), and the values derived from
/// them. The program-wide variables hold the ones of the latest analysis; a meal analysis
/// keeps a copy of its own.
struct WorkingValues {
    ColumnValues nutval;
    common::Value pcenprot;
    common::Value pcencarb;
    common::Value pcenfat;
    common::Value sumfa;
    common::Value satshare;
    common::Value monoshare;
    common::Value polyshare;
    common::Value alcunits;
    common::Value saltg;
    // Whole-number percentages of the reference intake, by food table column; -1 when they
    // cannot be computed.
    ColumnValues pcref;
};

/// The reference that the analyses compare with.
struct ComparedReference {
    // The row of refint compared with (1..19).
    int refgroup = 0;
    // Printed after a percentage of the reference: " % RNI", " % RDA", " % PRI" (the
    // nutrient-sources window keeps it without the leading blank).
    QString refunit;
    // Names the population group chosen in the meal analysis; empty until one is chosen.
    QString grouplabel;
};

} // namespace quenby
