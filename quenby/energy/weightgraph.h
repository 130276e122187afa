// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "energybalance.h"

namespace common {
class PictureBox;
}

namespace quenby {

/// The grey grid of the weight graph, in twips; the graph says no weight yet.
void drawWeightGrid(common::PictureBox &picture);
/// The boxes of a week's days, in red; the graph's description adds the weight at the end
/// of the week.
void drawWeek(common::PictureBox &picture, int weekno, const WeightSimulation::Week &week);

} // namespace quenby
