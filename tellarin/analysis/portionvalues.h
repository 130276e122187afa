// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/columnvalues.h"

#include "common/text/valuetable.h"

namespace tellarin {

/// The portion values of a food: its values per 100 g in columns 9..50 of the food table
/// scaled to the amount and rounded down to whole units or tenths, the share columns
/// copied unscaled. The other columns stay empty.
ColumnValues portionValues(const common::ValueTable &foodtab, int row, double amount);

/// The percentage of a reference value, rounded down to tenths.
double percentageOf(double portion, double reference);

/// The percentage of each value whose column has a reference value; the others stay empty.
ColumnValues percentagesOf(const ColumnValues &values, const ColumnValues &reference);

} // namespace tellarin
