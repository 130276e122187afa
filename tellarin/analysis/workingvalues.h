// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/columnvalues.h"

namespace tellarin {

/// The values the analysis shows: a portion's or a meal's, by column (3 and 7..50 are
/// used), and their percentages of the reference values, by nutrient column. The food
/// load reads each record through nutval; the analysis of a food fills it with the
/// portion, the meal summary with a meal's totals, which a saved summary prints.
struct WorkingValues {
    ColumnValues nutval;
    ColumnValues pcdv;
    ColumnValues pcrda;
};

} // namespace tellarin
