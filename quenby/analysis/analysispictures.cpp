// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysispictures.h"

#include "analysisscreen.h"

#include "common/ui/fonts.h"
#include "common/ui/picturebox.h"

namespace quenby {

common::PictureBox *makeAnalysisPicture(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *picture = new common::PictureBox(parent, name);
    picture->setAccessibleName(accessibleName);
    picture->setScale(common::PictureBox::Scale::Points);
    picture->setLineHeight(9.6);
    // Narrow enough that the longest row ends left of the pies, wide enough that the fat
    // legend boxes stand clear of their labels.
    picture->setTextFont(common::sansFont(7));
    picture->hide();
    return picture;
}

void drawAnalysis(common::PictureBox &upper, common::PictureBox &lower, const Shared &shared, EmptyEnergyPie emptyPie)
{
    printEnergyRows(upper, shared);
    upper.show();
    drawEnergyCharts(upper, shared, emptyPie);
    printVitaminRows(lower, shared);
    drawReferenceBars(lower, shared);
}

} // namespace quenby
