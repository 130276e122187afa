// SPDX-License-Identifier: GPL-3.0-or-later
#include "nutrientsources.h"

#include "quenby/nutrients.h"

#include "common/text/textoutput.h"

#include <algorithm>

namespace quenby::nutrientsources {

using namespace Qt::StringLiterals;

const std::vector<Nutrient> &nutrients()
{
    // The list is built on the first call and reused. Its order, not the option names, follows the
    // options from top to bottom.
    static const std::vector<Nutrient> list {
        {u"Option1"_s, col::vitamina, {3, 10}, false},  {u"Option2"_s, col::vitamind, {3, 6}, false},
        {u"Option3"_s, col::vitamine, {4, 15}, true},   {u"Option4"_s, col::vitaminb1, {11, 12}, false},
        {u"Option5"_s, col::vitaminb2, {14}, false},    {u"Option6"_s, col::niacin, {3, 7, 8}, false},
        {u"Option7"_s, col::vitaminb6, {3, 19}, true},  {u"Option9"_s, col::folate, {4, 13, 18}, true},
        {u"Option10"_s, col::vitaminc, {4, 19}, false}, {u"Option12"_s, col::calcium, {9}, false},
        {u"Option11"_s, col::iron, {4, 16}, false},     {u"Option13"_s, col::iodine, {4, 17}, true},
    };
    return list;
}

const std::vector<Band> &bands()
{
    // Both bounds are inclusive in findSources, so a percentage exactly on a shared bound, such as
    // 40, falls in both neighbouring bands. The upper bound of 10000 leaves the top band open.
    static const std::vector<Band> list {
        {u"Option14"_s, u"extremely rich > 50% RNI"_s, u"extremely rich "_s, 50, 10000},
        {u"Option15"_s, u"very rich 40 - 50% RNI"_s, u"very rich "_s, 40, 50},
        {u"Option16"_s, u"rich  30 - 40% RNI"_s, u"rich "_s, 30, 40},
        {u"Option17"_s, u"very good  25 - 30% RNI"_s, u"very good "_s, 25, 30},
        {u"Option18"_s, u"good 20 - 25% RNI"_s, u"good "_s, 20, 25},
        {u"Option19"_s, u"fairly good 15 - 20% RNI"_s, u"fairly good "_s, 15, 20},
        {u"Option20"_s, u"sources  10 - 15% RNI"_s, QString(), 10, 15},
    };
    return list;
}

QString wordOf(const Nutrient &nutrient)
{
    return QString::fromUtf16(nutrientAt(nutrient.column).label);
}

QString referenceName(ReferenceSet refset)
{
    return wordsOf(refset).name;
}

void chooseNutrient(SourceSearch &search, const Nutrient &nutrient, const common::ValueTable &refint)
{
    search.nutrientword = wordOf(nutrient);
    search.nutrientcol = nutrient.column;
    // The reference intake comes from the labelgroup row of refint, at the nutrient's reference
    // column.
    search.nutrientref = refint.at(labelgroup, nutrientAt(nutrient.column).refColumn);
}

void chooseBand(SourceSearch &search, const Band &band)
{
    search.bandword = band.word;
    search.bandlower = band.lower;
    search.bandupper = band.upper;
}

// Refunit is set by neither chooseNutrient nor chooseBand, so it must be filled in before the
// heading is printed.
void printHeading(common::TextOutput &out, const SourceSearch &search)
{
    out.put(search.bandword, u"sources of ", search.nutrientword);
    // Only the top band starts at 50, and its upper bound of 10000 would make no sense in a range.
    if (search.bandlower == 50)
        out.put(u", providing >", search.bandlower);
    else
        out.put(u", providing", search.bandlower, u" - ", search.bandupper);
    out.put(search.refunit, u" /serving");
}

std::optional<double> servingPercentage(double s, double v, double reference)
{
    // The negated tests also reject NaN. For example, s = 150 g, v = 2 per 100 g and a reference
    // of 10 give 100 * 2 * 1.5 / 10 = 30.
    if (!(s > 0) || !(v > 0) || !(reference > 0))
        return std::nullopt;
    return 100 * v * (s / 100) / reference;
}

Sources findSources(const SourceSearch &search, const common::ValueTable &foodtab, int foodcount)
{
    const double reference = search.nutrientref.toNumber();
    // The loop stops at foodcount or at rows() - 1, whichever is smaller, and row 0 is never read.
    const int last = std::min(foodcount, foodtab.rows() - 1);
    Sources found;
    for (int f = 1; f <= last; ++f) {
        const double s = foodtab.at(f, col::avgserving).toNumber();
        const double v = foodtab.at(f, search.nutrientcol).toNumber();
        if (!(s > 0) || !(v > 0))
            continue;
        // Lastfood is set before the band test, so it may name a food outside the band.
        found.lastfood = foodtab.at(f, col::name);
        const std::optional<double> p = servingPercentage(s, v, reference);
        // Without a reference above 0, p is empty and nothing is listed.
        if (p && search.bandlower <= *p && *p <= search.bandupper)
            found.foods.append(QString::number(f) + u"  "_s + foodtab.at(f, col::name).toText());
    }
    return found;
}

} // namespace quenby::nutrientsources
