// SPDX-License-Identifier: GPL-3.0-or-later
#include "aminoacidscore.h"

#include "common/text/columnsteps.h"
#include "common/text/numberformat.h"
#include "common/text/textoutput.h"

#include <algorithm>
#include <array>

namespace quenby::aminoacids {

using namespace Qt::StringLiterals;

namespace {

// Higher than any ratio the data give, so that the first one replaces it.
constexpr double noLowestYet = 100;

// The lowest ratio so far. A column of 0 means no ratio has yet replaced the starting 100.
struct Lowest {
    double ratio = noLowestYet;
    int column = 0;
};

// Stores the ratios of the amounts (by column) in the row and tracks the lowest; of equal
// lowest ratios the first column wins.
Lowest storeRatios(Shared &shared, int row, const std::array<double, lastColumn + 1> &amounts)
{
    Lowest lowest;
    for (int i = firstColumn; i <= lastColumn; ++i) {
        common::ValueTable &scoretable = shared.proteinquality.scoretable;
        // The requirement is read from scoretable row 0, which copyRequirement fills, so that has
        // to run before any food is chosen.
        const double r = ratio(amounts[std::size_t(i)], std::as_const(scoretable).at(0, i).toNumber());
        scoretable.at(row, i) = r;
        // A strict < keeps the first of equal lowest ratios. Ratios of 100 or more never replace
        // the start, so the column stays 0.
        if (r < lowest.ratio) {
            lowest.ratio = r;
            lowest.column = i;
        }
    }
    return lowest;
}

// std::as_const picks the const at(), so this only reads aatable.
const common::Value &aaValue(const Shared &shared, int n, int column)
{
    return std::as_const(shared.aatable).at(n, column);
}

void printScoreLine(common::TextOutput &out, const Shared &shared, const common::Value &score, int limit)
{
    out.put(u"  score = ", scoreText(score));
    // limit - 2 turns a column into its amino acid number: column 5 names aaname[3]. A limit
    // outside columns 3 to 11 prints no name.
    if (isLimited(score.toNumber()) && limit >= firstColumn && limit <= lastColumn)
        out.put(u"   :   limited by ", shared.aaname[std::size_t(limit - 2)]);
    out.endLine();
}

} // namespace

ChosenFood &chosenFood(ProteinQuality &study, int which)
{
    // Any value other than 2 gives food 1.
    return which == 2 ? study.food2 : study.food1;
}

const ChosenFood &chosenFood(const ProteinQuality &study, int which)
{
    return which == 2 ? study.food2 : study.food1;
}

double ratio(double amount, double requirement)
{
    // !(requirement > 0) also catches a requirement that is NaN.
    if (!(requirement > 0))
        return 1;
    return amount / requirement;
}

double scoreOf(double lowest)
{
    // Rounding comes before the cap: a lowest ratio of 0.456 scores 0.46, and 1.3 scores 1.
    return std::min(common::roundedTo(lowest, 2), 1.0);
}

QString scoreText(const common::Value &score)
{
    return score.isEmpty() ? QString() : common::formatMask(score.toNumber(), u"0.#0");
}

// Because scoreOf rounds first, a lowest ratio of 0.996 scores 1.00 and is not limited.
bool isLimited(double score)
{
    return score < 1;
}

QString listText(int n, const QString &name)
{
    return QString::number(n) + u"  "_s + name;
}

void copyRequirement(Shared &shared)
{
    // Columns 1 and 2, the serving and the protein, are copied along with amino acid columns 3 to
    // 11; column 0 is not.
    for (int column = 1; column <= lastColumn; ++column)
        shared.proteinquality.scoretable.at(0, column) = aaValue(shared, 0, column);
}

void chooseFood(Shared &shared, int which, int n)
{
    // which also picks the scoretable row that storeRatios writes: row 1 for food 1, row 2 for
    // food 2.
    ChosenFood &food = chosenFood(shared.proteinquality, which);
    food.no = n;
    food.name = shared.aafoodname[std::size_t(n)];
    food.serving = aaValue(shared, n, 1);
    // aatable column 1 is the serving and column 2 the protein per 100 of it: a serving of 150 at
    // 8 per 100 gives 12 g of protein.
    food.protein = food.serving.toNumber() * aaValue(shared, n, 2).toNumber() / 100;

    std::array<double, lastColumn + 1> amounts {};
    for (int i = firstColumn; i <= lastColumn; ++i)
        amounts[std::size_t(i)] = aaValue(shared, n, i).toNumber();
    const Lowest lowest = storeRatios(shared, which, amounts);
    // If every ratio is 100 or more, the food keeps its earlier limiting amino acid.
    if (lowest.column != 0)
        food.limit = lowest.column;
    food.score = scoreOf(lowest.ratio);
}

void workOutMixture(Shared &shared)
{
    ProteinQuality &study = shared.proteinquality;
    const double p1 = study.food1.protein.toNumber();
    const double p2 = study.food2.protein.toNumber();
    // Only the stored total is rounded to tenths, to match what is shown; the weights below use
    // the unrounded p1 and p2.
    study.mixprotein = common::roundedTo(p1 + p2, 1);

    std::array<double, lastColumn + 1> amounts {};
    for (int i = firstColumn; i <= lastColumn; ++i) {
        // Each amount is an average weighted by protein: p1 = 10 and p2 = 5 with amounts 30 and 60
        // give (300 + 300) / 15 = 40.
        const double weighted =
            p1 * aaValue(shared, study.food1.no, i).toNumber() + p2 * aaValue(shared, study.food2.no, i).toNumber();
        // Two foods whose proteins cancel out make no mixture to speak of.
        amounts[std::size_t(i)] = p1 + p2 == 0 ? 0 : weighted / (p1 + p2);
    }
    const Lowest lowest = storeRatios(shared, mixtureRow, amounts);
    // As with a single food, the mixture keeps its earlier limit when no ratio falls below 100.
    if (lowest.column != 0)
        study.mixlimit = lowest.column;
    study.mixscore = scoreOf(lowest.ratio);
}

QString chartName(const common::Value &name)
{
    const QString text = name.toText();
    if (text == u"Met+Cys")
        return u"M+C"_s;
    if (text == u"Phe+Tyr")
        return u"P+T"_s;
    return text;
}

void printFoodLines(common::TextOutput &out, const Shared &shared, int which)
{
    const ChosenFood &food = chosenFood(shared.proteinquality, which);
    const double protein = food.protein.toNumber();
    // Only food 16 is measured as "mL "; every other food's serving is in grams. The protein's tab
    // uses the same steppedColumn stops as the mixture line, so the two lines line up.
    out.line(food.serving, food.no == foodInMillilitres ? u"mL " : u"g ", food.name,
             common::Tab {common::steppedColumn(protein, {23, 22})}, common::formatMask(protein, u"#0.0"),
             u" g protein");
    printScoreLine(out, shared, food.score, food.limit);
}

void printMixtureLines(common::TextOutput &out, const Shared &shared)
{
    // The column follows the protein as shown, so 9.97 g, shown as 10.0, stands at 22.
    const ProteinQuality &study = shared.proteinquality;
    // mixprotein is already rounded to tenths, so the column and the printed figure come from the
    // same number.
    const double protein = study.mixprotein.toNumber();
    out.line(u"  mixture", common::Tab {common::steppedColumn(protein, {23, 22})}, common::formatMask(protein, u"#0.0"),
             u" g protein");
    printScoreLine(out, shared, study.mixscore, study.mixlimit);
}

} // namespace quenby::aminoacids
