// SPDX-License-Identifier: GPL-3.0-or-later
#include "nutrientvalues.h"

#include "quenby/energyfactors.h"
#include "quenby/nutrients.h"

#include "common/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

using common::Value;

// Salt is sodium chloride: 58.43 g of it hold 22.97 g of sodium.
constexpr double saltWeight = 58.43;
constexpr double sodiumWeight = 22.97;
constexpr double gramsOfAlcoholPerUnit = 8;

double number(const ColumnValues &values, int column)
{
    return values[std::size_t(column)].toNumber();
}

} // namespace

const std::vector<ReferenceColumn> &referenceColumns()
{
    static const std::vector<ReferenceColumn> columns = [] {
        std::vector<ReferenceColumn> compared;
        for (const Nutrient &n : nutrients())
            if (n.refColumn != 0)
                compared.push_back({n.column, n.refColumn});
        return compared;
    }();
    return columns;
}

ColumnValues portionValues(const common::ValueTable &foodtab, int foodno, double amount)
{
    const double factor = amount / 100;
    const bool hasRow = foodno >= 0 && foodno < foodtab.rows();
    ColumnValues values;
    for (const Nutrient &n : nutrients()) {
        const double per100 = hasRow ? foodtab.at(foodno, n.column).toNumber() : 0.0;
        double portion = per100 * factor;
        if (n.portionFloored)
            portion = common::intFloor(portion);
        if (n.portionMask)
            portion = common::roundedTo(portion, placesOf(n.portionMask));
        values[std::size_t(n.column)] = portion;
    }
    return values;
}

double energySum(const ColumnValues &values)
{
    return proteinKjPerGram * number(values, col::protein) + carbohydrateKjPerGram * number(values, col::carbohydrate) +
        fatKjPerGram * number(values, col::fat) + alcoholKjPerGram * number(values, col::alcohol);
}

void derivenutval(Shared &shared)
{
    const ColumnValues &v = shared.nutval;

    const double energy = energySum(v);
    if (energy > 0) {
        shared.pcenprot = 100 * proteinKjPerGram * number(v, col::protein) / energy;
        shared.pcencarb = 100 * carbohydrateKjPerGram * number(v, col::carbohydrate) / energy;
        shared.pcenfat = 100 * fatKjPerGram * number(v, col::fat) / energy;
    } else {
        shared.pcenprot = 0;
        shared.pcencarb = 0;
        shared.pcenfat = 0;
    }

    const double sat = number(v, col::satfat);
    const double mono = number(v, col::monofat);
    const double poly = number(v, col::polyfat);
    const double sumfa = sat + mono + poly;
    shared.sumfa = sumfa;
    if (sumfa > 0) {
        const double fat = number(v, col::fat);
        shared.satshare = fat * sat / sumfa;
        shared.monoshare = fat * mono / sumfa;
        shared.polyshare = fat * poly / sumfa;
    } else {
        shared.satshare = -1;
        shared.monoshare = -1;
        shared.polyshare = -1;
    }

    // A group outside the table has no reference, so no percentage either.
    const bool knownGroup = shared.refgroup >= 1 && shared.refgroup <= populationGroups;
    for (const ReferenceColumn &nutrient : referenceColumns()) {
        const double reference =
            knownGroup ? std::as_const(shared.refint).at(shared.refgroup, nutrient.refColumn).toNumber() : 0.0;
        Value &percent = shared.pcref[std::size_t(nutrient.column)];
        if (reference > 0)
            percent = common::intFloor(100 * number(v, nutrient.column) / reference);
        else
            percent = -1;
    }
}

void roundAsShown(ColumnValues &values)
{
    for (const Nutrient &n : nutrients()) {
        Value &value = values[std::size_t(n.column)];
        if (n.shownMask && !keepsPortionForm(n.column, value.toNumber()))
            value = common::roundedTo(value.toNumber(), placesOf(n.shownMask));
    }
}

double roundedToTenths(double number)
{
    return common::roundedTo(number, 1);
}

QString shownTenths(double number)
{
    return common::formatMask(number, u"##0.0");
}

void makeAlcoholUnits(Shared &shared)
{
    const double alcohol = number(shared.nutval, col::alcohol);
    if (alcohol > 0)
        shared.alcunits = roundedToTenths(alcohol / gramsOfAlcoholPerUnit);
}

void makeSalt(Shared &shared)
{
    shared.saltg = roundedToTenths(number(shared.nutval, col::sodium) * saltWeight / sodiumWeight / 1000);
}

void analyseFood(Shared &shared)
{
    shared.refgroup = labelgroup;
    shared.refunit = referenceUnit(labelgroup, shared.refset);
    const double food = shared.foodno.toNumber();
    const int row = food >= 0 && food < shared.foodtab.rows() ? int(food) : -1;
    shared.nutval = portionValues(shared.foodtab, row, shared.foodamount.toNumber());
    derivenutval(shared);
    // The percentages keep the finer values; the screen and the meal get these.
    roundAsShown(shared.nutval);
    makeAlcoholUnits(shared);
    makeSalt(shared);
}

void analyseMeal(Shared &shared)
{
    shared.refunit = referenceUnit(shared.refgroup, shared.refset);
    for (const Nutrient &n : nutrients())
        shared.nutval[std::size_t(n.column)] = shared.mealno >= 1 && shared.mealno <= 5
            ? std::as_const(shared.mealtot).at(shared.mealno, n.column)
            : Value(0);
    derivenutval(shared);
    roundAsShown(shared.nutval);
    makeAlcoholUnits(shared);
    makeSalt(shared);
}

QString referenceUnit(int refgroup, ReferenceSet refset)
{
    if (refgroup == labelgroup)
        return u" % RDA"_s;
    return u' ' + wordsOf(refset).unit;
}

} // namespace quenby
