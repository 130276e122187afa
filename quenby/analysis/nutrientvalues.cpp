// SPDX-License-Identifier: GPL-3.0-or-later
#include "nutrientvalues.h"

#include "shownvalues.h"

#include "quenby/energyfactors.h"
#include "quenby/nutrients.h"

#include "common/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

using common::Value;

// Salt is sodium chloride: 58.43 g of it hold 22.97 g of sodium.
constexpr double saltWeight = 58.43;
// Salt in grams from sodium in milligrams is sodium × saltWeight / sodiumWeight / 1000, which
// saltOf applies to the working sodium.
constexpr double sodiumWeight = 22.97;
constexpr double gramsOfAlcoholPerUnit = 8;

// The values shown from the rounded working values.
void makeAlcoholAndSalt(WorkingValues &values)
{
    // alcunits is only written when there is alcohol, so with none it keeps whatever an earlier
    // analysis left in it.
    if (const std::optional<double> units = alcoholUnits(values.nutval))
        values.alcunits = *units;
    values.saltg = saltOf(values.nutval);
}

} // namespace

const std::vector<ReferenceColumn> &referenceColumns()
{
    // Built once, on the first call, from the nutrient list in its order; nutrients whose
    // refColumn is 0 have no reference intake and are left out.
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
    // The table holds values per 100 of the food's unit, so an amount of 150 gives a factor of
    // 1.5.
    const double factor = amount / 100;
    // A food number outside the table's rows gives a row of zeros instead of a read outside the
    // table.
    const bool hasRow = foodno >= 0 && foodno < foodtab.rows();
    ColumnValues values;
    for (const Nutrient &n : nutrients()) {
        const double per100 = hasRow ? foodtab.at(foodno, n.column).toNumber() : 0.0;
        double portion = per100 * factor;
        // Flooring comes before rounding to the portion mask, so a nutrient with both is first cut
        // to a whole number.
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
    // Each term is grams times the kJ per gram of that nutrient; other columns add no energy.
    return proteinKjPerGram * numberAt(values, col::protein) +
        carbohydrateKjPerGram * numberAt(values, col::carbohydrate) + fatKjPerGram * numberAt(values, col::fat) +
        alcoholKjPerGram * numberAt(values, col::alcohol);
}

void derivenutval(WorkingValues &values, const common::ValueTable &refint, int refgroup)
{
    const ColumnValues &v = values.nutval;

    const double energy = energySum(v);
    // With no positive energy the shares would divide by zero, so they are set to 0.
    if (energy > 0) {
        values.pcenprot = 100 * proteinKjPerGram * numberAt(v, col::protein) / energy;
        values.pcencarb = 100 * carbohydrateKjPerGram * numberAt(v, col::carbohydrate) / energy;
        values.pcenfat = 100 * fatKjPerGram * numberAt(v, col::fat) / energy;
    } else {
        values.pcenprot = 0;
        values.pcencarb = 0;
        values.pcenfat = 0;
    }

    const double sat = numberAt(v, col::satfat);
    const double mono = numberAt(v, col::monofat);
    const double poly = numberAt(v, col::polyfat);
    const double sumfa = sat + mono + poly;
    values.sumfa = sumfa;
    // The fatty acids are rescaled to add up to the total fat: with fat 10, sat 3, mono 4 and poly
    // 1, sumfa is 8 and satshare is 10 × 3 / 8 = 3.75.
    if (sumfa > 0) {
        const double fat = numberAt(v, col::fat);
        values.satshare = fat * sat / sumfa;
        values.monoshare = fat * mono / sumfa;
        values.polyshare = fat * poly / sumfa;
    } else {
        // -1 marks fat shares that cannot be computed.
        values.satshare = -1;
        values.monoshare = -1;
        values.polyshare = -1;
    }

    // A group outside the table has no reference, so no percentage either.
    const bool knownGroup = refgroup >= 1 && refgroup <= populationGroups;
    for (const ReferenceColumn &nutrient : referenceColumns()) {
        // Row refgroup of refint is read only for groups 1..populationGroups; any other group
        // gives a reference of 0 and so a percentage of -1.
        const double reference = knownGroup ? refint.at(refgroup, nutrient.refColumn).toNumber() : 0.0;
        Value &percent = values.pcref[std::size_t(nutrient.column)];
        if (reference > 0)
            percent = common::intFloor(100 * numberAt(v, nutrient.column) / reference);
        else
            percent = -1;
    }
}

void roundAsShown(ColumnValues &values)
{
    for (const Nutrient &n : nutrients()) {
        Value &value = values[std::size_t(n.column)];
        // Only nutrients with a shown mask are rounded, and values for which keepsPortionForm
        // holds keep the form portionValues gave them.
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

std::optional<double> alcoholUnits(const ColumnValues &nutval)
{
    const double alcohol = numberAt(nutval, col::alcohol);
    if (!(alcohol > 0))
        return std::nullopt;
    return roundedToTenths(alcohol / gramsOfAlcoholPerUnit);
}

double saltOf(const ColumnValues &nutval)
{
    // Sodium is in mg: 1000 mg gives 1000 × 58.43 / 22.97 / 1000 ≈ 2.54 g, kept as 2.5.
    return roundedToTenths(numberAt(nutval, col::sodium) * saltWeight / sodiumWeight / 1000);
}

void analyseFood(Shared &shared)
{
    // The food analysis always compares with the food-labelling group, whatever group the meal
    // analysis last chose.
    shared.refgroup = labelgroup;
    shared.refunit = referenceUnit(labelgroup, shared.refset);
    const double food = shared.foodno.toNumber();
    // foodno is a Value; a number outside the table's rows becomes -1, which portionValues turns
    // into zeros.
    const int row = food >= 0 && food < shared.foodtab.rows() ? int(food) : -1;
    shared.nutval = portionValues(shared.foodtab, row, shared.foodamount.toNumber());
    derivenutval(shared, shared.refint, shared.refgroup);
    // The percentages keep the finer values; the screen and the meal get these.
    roundAsShown(shared.nutval);
    // Alcohol units and salt come from the rounded values, so they agree with the figures shown
    // beside them.
    makeAlcoholAndSalt(shared);
}

void analyseMeal(Shared &shared)
{
    // Unlike analyseFood, the meal analysis keeps the refgroup that the meal window set.
    shared.refunit = referenceUnit(shared.refgroup, shared.refset);
    // A mealno that names neither a meal nor the total gives all zeros.
    for (const Nutrient &n : nutrients())
        shared.nutval[std::size_t(n.column)] =
            isMealOrTotal(shared.mealno) ? std::as_const(shared.mealtot).at(shared.mealno, n.column) : Value(0);
    derivenutval(shared, shared.refint, shared.refgroup);
    roundAsShown(shared.nutval);
    makeAlcoholAndSalt(shared);
}

QString referenceUnit(int refgroup, ReferenceSet refset)
{
    // Only the food-labelling group has its own unit; every other group takes the unit of the
    // chosen reference set.
    if (refgroup == labelgroup)
        return u" % RDA"_s;
    return u' ' + wordsOf(refset).unit;
}

} // namespace quenby
