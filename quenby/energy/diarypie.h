#pragma once

#include "quenby/shared.h"

namespace common {
class PictureBox;
}

namespace quenby {

/// Clears the picture and draws the pie of the day in it, in twips.
void drawDiaryPie(common::PictureBox &picture, const Shared &shared);

} // namespace quenby
