// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meals.h"

#include "common/text/textoutput.h"

namespace tellarin {

/// Writes the export of the four meals: per meal its name (when it has foods), the header
/// and units lines, one row per food and the totals line; an empty line between meals.
void writeMealExport(common::TextOutput &file, const Meals &meals);

} // namespace tellarin
