// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

class QColor;

namespace common {
class PictureBox;
}

namespace quenby::aminoacids {

/// The bar chart of scoretable row in the colour: the names, the black rows to a little
/// beyond 100 %, and each ratio's bar (75 points for 100 %); the ratios in words are its
/// description.
void drawChart(common::PictureBox &picture, const Shared &shared, int row, const QColor &colour);

} // namespace quenby::aminoacids
