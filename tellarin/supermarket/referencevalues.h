// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/columnvalues.h"
#include "tellarin/referenceset.h"

namespace tellarin {

/// The constant table of a set of reference values (dailyvalues for the US / Canadian
/// Daily Values, eulabelrda for the EU labelling RDA), by nutrient column; a nutrient
/// without a value stays empty.
ColumnValues referenceValues(ReferenceSet set);

} // namespace tellarin
