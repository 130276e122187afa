// SPDX-License-Identifier: GPL-3.0-or-later
#include "referencevalues.h"

#include "tellarin/nutrients.h"

namespace tellarin {

ColumnValues referenceValues(ReferenceSet set)
{
    ColumnValues values;
    // Only a value above 0 is stored, so a nutrient whose value for this set is 0 or less keeps
    // its column empty.
    for (const Nutrient &nutrient : nutrients())
        if (const double value = referenceValue(nutrient, set); value > 0)
            values[std::size_t(nutrient.column)] = value;
    return values;
}

} // namespace tellarin
