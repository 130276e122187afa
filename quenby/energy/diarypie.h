// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "diarystate.h"

#include <QColor>

namespace common {
class PictureBox;
}

namespace quenby {

/// The colour of class k's legend square and pie sector.
QColor activityColour(int k);

/// Clears the picture and draws the pie of the day in it, in twips.
void drawDiaryPie(common::PictureBox &picture, const ActivityDiary &diary);

} // namespace quenby
