// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysischarts.h"

#include "nutrientvalues.h"
#include "shownvalues.h"

#include "quenby/charts.h"

#include "common/text/numberformat.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

// Bar row r is drawn at 0.5 + 9.6 × (r − 1): row 1 at 0.5, row 14 at 125.3.
constexpr double rowHeight = 9.6;

// The rows of the lower picture that carry a percentage, by their nutrient.
struct BarRow {
    int row;
    int column;
};

// Rows 2 and 11 have no entry, so no bar is drawn there.
constexpr BarRow barRows[] = {
    {1, col::vitamina},  {3, col::vitamind}, {4, col::vitamine},  {5, col::vitaminb1},
    {6, col::vitaminb2}, {7, col::niacin},   {8, col::vitaminb6}, {9, col::folate},
    {10, col::vitaminc}, {12, col::calcium}, {13, col::iron},     {14, col::iodine},
};

QString percentWords(double percent)
{
    // The mask gives one decimal place before the percent sign.
    return common::formatMask(percent, u"##0.0") + u" %"_s;
}

// The shares of the energy pie in words, alcohol being the part that no colour covers.
QString energyPieWords(const Shared &shared)
{
    const double protein = shared.pcenprot.toNumber();
    const double carbohydrate = shared.pcencarb.toNumber();
    const double fat = shared.pcenfat.toNumber();
    QString words = u"energy from protein "_s + percentWords(protein) + u", carbohydrate "_s +
        percentWords(carbohydrate) + u", fat "_s + percentWords(fat);
    // With protein 20, carbohydrate 50 and fat 25, the rest is 5, named as alcohol only when the
    // food contains alcohol.
    const double rest = 100 - protein - carbohydrate - fat;
    if (shared.nutval[col::alcohol].toNumber() > 0 && rest > 0)
        words += u", alcohol "_s + percentWords(rest);
    return words;
}

void drawEnergyPie(common::PictureBox &picture, const Shared &shared)
{
    drawPie(picture, {330, 30}, 15, 0.1,
            {{shareAngle(shared.pcenprot.toNumber()), common::colour::proteinShare},
             {shareAngle(shared.pcencarb.toNumber()), common::colour::carbohydrateShare},
             {shareAngle(shared.pcenfat.toNumber()), common::colour::fatShare}});
}

// Draws the fat pie when the fatty acids could be rescaled and says what it shows; nothing
// otherwise.
QString drawFatPie(common::PictureBox &picture, const Shared &shared)
{
    const double sat = shared.satshare.toNumber();
    const double mono = shared.monoshare.toNumber();
    const double poly = shared.polyshare.toNumber();
    // Dividing by the total makes the three shares add up to 100: acids of 2, 3 and 5 give 20 %,
    // 30 % and 50 %.
    const double total = sat + mono + poly;
    // The shares exist only for fatty acids that could be rescaled to a fat above 0.
    if (!(total > 0 && shared.sumfa.toNumber() > 0))
        return {};
    drawLegendBox(picture, {150, 58}, {158, 65}, common::colour::saturatedShare);
    drawLegendBox(picture, {150, 68}, {158, 75}, common::colour::monounsaturatedShare);
    drawLegendBox(picture, {150, 78}, {158, 85}, common::colour::polyunsaturatedShare);
    PieStyle style;
    // Unlike the energy pie, this pie is drawn with empty sectors kept.
    style.skipEmptySectors = false;
    drawPie(picture, {330, 75}, 15, 0.25,
            {{shareAngle(100 * sat / total), common::colour::saturatedShare},
             {shareAngle(100 * mono / total), common::colour::monounsaturatedShare},
             {shareAngle(100 * poly / total), common::colour::polyunsaturatedShare}},
            style);
    return u"fatty acids: saturated "_s + percentWords(100 * sat / total) + u", mono-unsaturated "_s +
        percentWords(100 * mono / total) + u", polyunsaturated "_s + percentWords(100 * poly / total);
}

} // namespace

void drawEnergyCharts(common::PictureBox &picture, const Shared &shared, EmptyEnergyPie emptyPie)
{
    // The legend boxes are drawn even when no pie follows.
    drawLegendBox(picture, {5, 12}, {15, 19}, common::colour::proteinShare);
    drawLegendBox(picture, {5, 21}, {15, 28}, common::colour::carbohydrateShare);
    drawLegendBox(picture, {5, 48}, {15, 56}, common::colour::fatShare);
    // Alcohol is the part of the pie that no colour covers.
    if (shared.nutval[col::alcohol].toNumber() > 0)
        picture.drawBoxOutline({5, 88}, {15, 96}, common::colour::outline);

    QStringList words;
    // An empty pie is drawn only when Outlined is asked for, and it gets no words because the next
    // test fails.
    if (energySum(shared.nutval) > 0 || emptyPie == EmptyEnergyPie::Outlined)
        drawEnergyPie(picture, shared);
    if (energySum(shared.nutval) > 0)
        words << energyPieWords(shared);
    // The fat pie does not depend on the energy: it follows only the fatty-acid shares.
    if (const QString fat = drawFatPie(picture, shared); !fat.isEmpty())
        words << fat;
    picture.setDescription(words.join(u"; "_s));
}

void drawReferenceBars(common::PictureBox &picture, const Shared &shared)
{
    QStringList words;
    for (const BarRow &bar : barRows) {
        // pcref is indexed by the nutrient's column, not by its row in the picture.
        const double percent = shared.pcref[std::size_t(bar.column)].toNumber();
        drawPercentageBar(picture, 0.5 + rowHeight * (bar.row - 1), percent);
        // A negative percentage still goes to drawPercentageBar but adds no words; the mask shows
        // a whole number.
        if (percent >= 0)
            words << labelOf(bar.column) + u' ' + common::formatMask(percent, u"###0") + shared.refunit;
    }
    drawBarSeparators(picture, 15);
    picture.setDescription(words.join(u", "_s));
}

} // namespace quenby
