// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "energyunit.h"
#include "personkind.h"

#include "quenby/energyfactors.h"

namespace quenby {

/// The basal metabolic rate in MJ per day, unrounded: a × weight + b × height in metres + c,
/// with the coefficients of the person's sex and age band (under 3, 3-9, 10-17, 18-29,
/// 30-59, 60 and over).
double calcbmr(PersonKind persontype, int age, double weightKg, double heightCm);

/// A daily energy in MJ in the given unit.
double fromMegajoules(double mj, EnergyUnit unit);

} // namespace quenby
