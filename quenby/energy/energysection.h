// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/text/textoutput.h"

namespace quenby {

/// Writes the energy-balance section (code 4): the person, the BMR and PAL, and the table
/// of weeks 0 to 9 from expttable (intake, percentage of the requirement, weight), then
/// blank lines. The weeks after lastWeek, which an experiment that stopped early did not
/// reach, are left as blank lines in their places.
void writeEnergyBalanceSection(common::TextOutput &out, const Shared &shared, int lastWeek = 9);

} // namespace quenby
