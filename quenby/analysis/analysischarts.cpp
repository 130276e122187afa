// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysischarts.h"

#include "nutrientvalues.h"

#include "quenby/charts.h"

#include "common/ui/look.h"
#include "common/ui/picturebox.h"

namespace quenby {

namespace {

constexpr double rowHeight = 9.6;

// The rows of the lower picture that carry a percentage, by their nutrient.
struct BarRow {
    int row;
    int column;
};

constexpr BarRow barRows[] = {
    {1, col::vitamina},  {3, col::vitamind}, {4, col::vitamine},  {5, col::vitaminb1},
    {6, col::vitaminb2}, {7, col::niacin},   {8, col::vitaminb6}, {9, col::folate},
    {10, col::vitaminc}, {12, col::calcium}, {13, col::iron},     {14, col::iodine},
};

void drawEnergyPie(common::PictureBox &picture, const Shared &shared)
{
    drawPie(picture, {330, 30}, 15, 0.1,
            {{shareAngle(shared.pcenprot.toNumber()), common::colour::proteinShare},
             {shareAngle(shared.pcencarb.toNumber()), common::colour::carbohydrateShare},
             {shareAngle(shared.pcenfat.toNumber()), common::colour::fatShare}});
}

void drawFatPie(common::PictureBox &picture, const Shared &shared)
{
    const double sat = shared.satshare.toNumber();
    const double mono = shared.monoshare.toNumber();
    const double poly = shared.polyshare.toNumber();
    const double total = sat + mono + poly;
    // The shares exist only for fatty acids that could be rescaled to a fat above 0.
    if (!(total > 0 && shared.sumfa.toNumber() > 0))
        return;
    drawLegendBox(picture, {150, 58}, {158, 65}, common::colour::saturatedShare);
    drawLegendBox(picture, {150, 68}, {158, 75}, common::colour::monounsaturatedShare);
    drawLegendBox(picture, {150, 78}, {158, 85}, common::colour::polyunsaturatedShare);
    PieStyle style;
    style.skipEmptySectors = false;
    drawPie(picture, {330, 75}, 15, 0.25,
            {{shareAngle(100 * sat / total), common::colour::saturatedShare},
             {shareAngle(100 * mono / total), common::colour::monounsaturatedShare},
             {shareAngle(100 * poly / total), common::colour::polyunsaturatedShare}},
            style);
}

} // namespace

void drawEnergyCharts(common::PictureBox &picture, const Shared &shared, EmptyEnergyPie emptyPie)
{
    drawLegendBox(picture, {5, 12}, {15, 19}, common::colour::proteinShare);
    drawLegendBox(picture, {5, 21}, {15, 28}, common::colour::carbohydrateShare);
    drawLegendBox(picture, {5, 48}, {15, 56}, common::colour::fatShare);
    // Alcohol is the part of the pie that no colour covers.
    if (shared.nutval[col::alcohol].toNumber() > 0)
        picture.drawBoxOutline({5, 88}, {15, 96}, common::colour::outline);

    if (energySum(shared.nutval) > 0 || emptyPie == EmptyEnergyPie::Outlined)
        drawEnergyPie(picture, shared);
    drawFatPie(picture, shared);
}

void drawReferenceBars(common::PictureBox &picture, const Shared &shared)
{
    for (const BarRow &bar : barRows)
        drawPercentageBar(picture, 0.5 + rowHeight * (bar.row - 1), shared.pcref[std::size_t(bar.column)].toNumber());
    drawBarSeparators(picture, 15);
}

} // namespace quenby
