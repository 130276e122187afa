// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysischarts.h"

#include "quenby/shared.h"

class QWidget;

namespace common {
class PictureBox;
}

namespace quenby {

/// A picture of the analysis screens: white, coordinates in points, and text rows 9.6
/// points high so that the rows stand level with the legend boxes and bars drawn for them;
/// a screen reader knows it by the accessible name.
common::PictureBox *makeAnalysisPicture(QWidget *parent, const QString &name, const QString &accessibleName);

/// Prints and draws the analysis that the working values hold: the energy rows with the
/// pies into the upper picture, the vitamins and minerals with their bars into the lower.
void drawAnalysis(common::PictureBox &upper, common::PictureBox &lower, const Shared &shared, EmptyEnergyPie emptyPie);

} // namespace quenby
