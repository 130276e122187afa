// SPDX-License-Identifier: GPL-3.0-or-later
#include "referencevalues.h"

#include "tellarin/nutrients.h"

namespace tellarin {

void setReferenceValues(Shared &shared)
{
    shared.dailyvalues.fill(common::Value());
    shared.eulabelrda.fill(common::Value());
    for (const Nutrient &nutrient : nutrients()) {
        const auto column = std::size_t(nutrient.column);
        if (const double value = referenceValue(nutrient, ReferenceSet::DailyValues); value > 0)
            shared.dailyvalues[column] = value;
        if (const double value = referenceValue(nutrient, ReferenceSet::EuRda); value > 0)
            shared.eulabelrda[column] = value;
    }
}

} // namespace tellarin
