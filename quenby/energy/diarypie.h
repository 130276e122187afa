#pragma once

#include "quenby/charts.h"
#include "quenby/shared.h"

#include <vector>

namespace common {
class PictureBox;
}

namespace quenby {

/// The pie sectors of the day: each class's share of the day in whole degrees, rounded
/// down, in its colour.
std::vector<PieSector> diaryPieSectors(const Shared &shared);

/// Clears the picture and draws the pie of the day in it, in twips.
void drawDiaryPie(common::PictureBox &picture, const Shared &shared);

} // namespace quenby
