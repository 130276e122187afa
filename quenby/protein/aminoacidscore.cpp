// SPDX-License-Identifier: GPL-3.0-or-later
#include "aminoacidscore.h"

#include "common/text/numberformat.h"
#include "common/text/textoutput.h"

#include <algorithm>
#include <array>

namespace quenby::aminoacids {

using namespace Qt::StringLiterals;

namespace {

// Higher than any ratio the data give, so that the first one replaces it.
constexpr double noLowestYet = 100;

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
        const double r = ratio(amounts[std::size_t(i)], std::as_const(shared.scoretable).at(0, i).toNumber());
        shared.scoretable.at(row, i) = r;
        if (r < lowest.ratio) {
            lowest.ratio = r;
            lowest.column = i;
        }
    }
    return lowest;
}

const common::Value &aaValue(const Shared &shared, int n, int column)
{
    return std::as_const(shared.aatable).at(n, column);
}

void printScoreLine(common::TextOutput &out, const Shared &shared, const common::Value &score, int limit)
{
    out.put(u"  score = ", scoreText(score));
    if (isLimited(score.toNumber()) && limit >= firstColumn && limit <= lastColumn)
        out.put(u"   :   limited by ", shared.aaname[std::size_t(limit - 2)]);
    out.endLine();
}

} // namespace

ChosenFood chosenFood(Shared &shared, int which)
{
    if (which == 2)
        return {shared.food2no,      shared.food2name,  shared.food2serving,
                shared.food2protein, shared.food2score, shared.food2limit};
    return {shared.food1no,      shared.food1name,  shared.food1serving,
            shared.food1protein, shared.food1score, shared.food1limit};
}

double ratio(double amount, double requirement)
{
    if (!(requirement > 0))
        return 1;
    return amount / requirement;
}

double scoreOf(double lowest)
{
    return std::min(common::roundedTo(lowest, 2), 1.0);
}

QString scoreText(const common::Value &score)
{
    return score.isEmpty() ? QString() : common::formatMask(score.toNumber(), u"0.#0");
}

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
    for (int column = 1; column <= lastColumn; ++column)
        shared.scoretable.at(0, column) = aaValue(shared, 0, column);
}

void chooseFood(Shared &shared, int which, int n)
{
    const ChosenFood food = chosenFood(shared, which);
    food.no = n;
    food.name = shared.aafoodname[std::size_t(n)];
    food.serving = aaValue(shared, n, 1);
    food.protein = food.serving.toNumber() * aaValue(shared, n, 2).toNumber() / 100;

    std::array<double, lastColumn + 1> amounts {};
    for (int i = firstColumn; i <= lastColumn; ++i)
        amounts[std::size_t(i)] = aaValue(shared, n, i).toNumber();
    const Lowest lowest = storeRatios(shared, which, amounts);
    if (lowest.column != 0)
        food.limit = lowest.column;
    food.score = scoreOf(lowest.ratio);
}

void workOutMixture(Shared &shared)
{
    const double p1 = shared.food1protein.toNumber();
    const double p2 = shared.food2protein.toNumber();
    shared.mixprotein = common::roundedTo(p1 + p2, 1);

    std::array<double, lastColumn + 1> amounts {};
    for (int i = firstColumn; i <= lastColumn; ++i) {
        const double weighted =
            p1 * aaValue(shared, shared.food1no, i).toNumber() + p2 * aaValue(shared, shared.food2no, i).toNumber();
        // Two foods whose proteins cancel out make no mixture to speak of.
        amounts[std::size_t(i)] = p1 + p2 == 0 ? 0 : weighted / (p1 + p2);
    }
    const Lowest lowest = storeRatios(shared, mixtureRow, amounts);
    if (lowest.column != 0)
        shared.mixlimit = lowest.column;
    shared.mixscore = scoreOf(lowest.ratio);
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
    const bool second = which == 2;
    const int no = second ? shared.food2no : shared.food1no;
    const common::Value &protein = second ? shared.food2protein : shared.food1protein;
    out.line(second ? shared.food2serving : shared.food1serving, no == foodInMillilitres ? u"mL " : u"g ",
             second ? shared.food2name : shared.food1name, common::Tab {protein.toNumber() < 10 ? 23 : 22},
             common::formatMask(protein.toNumber(), u"#0.0"), u" g protein");
    printScoreLine(out, shared, second ? shared.food2score : shared.food1score,
                   second ? shared.food2limit : shared.food1limit);
}

void printMixtureLines(common::TextOutput &out, const Shared &shared)
{
    // The column follows the protein as shown, so 9.97 g, shown as 10.0, stands at 22.
    const double protein = shared.mixprotein.toNumber();
    out.line(u"  mixture", common::Tab {protein < 10 ? 23 : 22}, common::formatMask(protein, u"#0.0"), u" g protein");
    printScoreLine(out, shared, shared.mixscore, shared.mixlimit);
}

} // namespace quenby::aminoacids
