// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/shared.h"

namespace tellarin {

/// Sets the constant tables dailyvalues (US / Canadian Daily Values) and eulabelrda
/// (EU labelling RDA), by nutrient column; a nutrient without a value stays empty.
void setReferenceValues(Shared &shared);

} // namespace tellarin
