// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "energybalance.h"

namespace common {
class PictureBox;
}

namespace quenby {

/// The grey grid of the weight graph, in twips.
void drawWeightGrid(common::PictureBox &picture);
/// The boxes of a week's days, in red.
void drawWeek(common::PictureBox &picture, const WeightSimulation::Week &week);

} // namespace quenby
