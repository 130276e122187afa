// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/text/textoutput.h"

namespace quenby {

/// The column at which the text of a whole energy starts so that it ends in column 68 (63
/// from 10,000 up); 0 for a negative energy, which follows on without a tab.
int diaryEnergyColumn(double energy);

/// Writes the diary section (code 3): the person, the BMI and BMR, the time and energy of
/// each activity class, the total and the PAL, then blank lines.
void writeDiarySection(common::TextOutput &out, const Shared &shared);

} // namespace quenby
