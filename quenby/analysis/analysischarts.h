// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

namespace common {
class PictureBox;
}

// The charts beside the analysis text, in points: the legend boxes, the energy pie and the
// fat pie in the upper picture, a bar for each percentage of the reference in the lower one.
namespace quenby {

/// Whether the energy pie is drawn for an energy sum that is not above 0: the meal
/// analysis then shows an empty outline, the food analysis nothing.
enum class EmptyEnergyPie { Omitted, Outlined };

/// The legend boxes of protein, carbohydrate and fat, the alcohol box when there is
/// alcohol, the energy pie, then the fat pie with its legend boxes when the fatty acids
/// could be rescaled.
void drawEnergyCharts(common::PictureBox &picture, const Shared &shared, EmptyEnergyPie emptyPie);

/// The bar of each percentage of the reference, level with its row, then the white lines
/// between the bands.
void drawReferenceBars(common::PictureBox &picture, const Shared &shared);

} // namespace quenby
