// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/text/textoutput.h"

// The text of the two pictures of the food and meal analyses, made from the working values
// as the analysis leaves them. Numbers are placed at the tab column that their number of
// digits gives, so that they end level.
namespace quenby {

/// Energy, the energy-giving nutrients with their shares of energy, the fatty acids,
/// alcohol, fibre and cholesterol: twelve rows, the last one ended.
void printEnergyRows(common::TextOutput &out, const Shared &shared);

/// The vitamins and minerals, each with its percentage of the reference intake followed by
/// refunit, and the salt that the sodium makes: fourteen rows and an empty one.
void printVitaminRows(common::TextOutput &out, const Shared &shared);

} // namespace quenby
