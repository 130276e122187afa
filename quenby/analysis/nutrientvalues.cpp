#include "nutrientvalues.h"

#include "common/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

using common::Value;

enum class Rounding { Mask, FloorThenMask, None };

struct PortionRounding {
    int column;
    Rounding rounding;
    const char16_t *mask;
};

// How each portion value is rounded when it is scaled from the food table.
constexpr PortionRounding portionRoundings[] = {
    {col::kcal, Rounding::FloorThenMask, u"#####0"},
    {col::kj, Rounding::FloorThenMask, u"#####0"},
    {col::protein, Rounding::Mask, u"###0.0"},
    {col::carbohydrate, Rounding::Mask, u"###0.0"},
    {col::starch, Rounding::Mask, u"###0.0"},
    {col::sugars, Rounding::Mask, u"###0.0"},
    {col::fat, Rounding::Mask, u"###0.0"},
    {col::satfat, Rounding::None, nullptr},
    {col::monofat, Rounding::None, nullptr},
    {col::polyfat, Rounding::None, nullptr},
    {col::cholesterol, Rounding::Mask, u"###0"},
    {col::fibre, Rounding::Mask, u"###0.0"},
    {col::nsp, Rounding::Mask, u"###0.0"},
    {col::vitamina, Rounding::Mask, u"######0"},
    {col::carotene, Rounding::FloorThenMask, u"######0"},
    {col::vitamind, Rounding::Mask, u"###0.0"},
    {col::vitamine, Rounding::Mask, u"###0.0"},
    {col::vitaminb1, Rounding::Mask, u"###0.#0"},
    {col::vitaminb2, Rounding::Mask, u"###0.#0"},
    {col::niacin, Rounding::Mask, u"###0.0"},
    {col::vitaminb6, Rounding::Mask, u"###0.#0"},
    {col::folate, Rounding::Mask, u"###0.0"},
    {col::vitaminc, Rounding::Mask, u"###0.0"},
    {col::sodium, Rounding::Mask, u"###0"},
    {col::calcium, Rounding::Mask, u"###0"},
    {col::iron, Rounding::Mask, u"###0.0"},
    {col::iodine, Rounding::Mask, u"###0"},
    {col::alcohol, Rounding::Mask, u"###0.0"},
};

struct ScreenMask {
    int column;
    const char16_t *mask;
};

// The masks of the printed values; alcohol has its own rule.
constexpr ScreenMask screenMasks[] = {
    {col::kcal, u"#####0"},         {col::kj, u"#######0"},       {col::protein, u"###0.0"},
    {col::carbohydrate, u"###0.0"}, {col::sugars, u"###0.0"},     {col::starch, u"###0.0"},
    {col::fat, u"###0.0"},          {col::fibre, u"###0.0"},      {col::nsp, u"###0.0"},
    {col::cholesterol, u"###0"},    {col::vitamina, u"######0"},  {col::carotene, u"######0"},
    {col::vitamind, u"###0.0"},     {col::vitamine, u"###0.0"},   {col::vitaminb6, u"###0.0"},
    {col::iron, u"###0.0"},         {col::vitaminb1, u"###0.#0"}, {col::vitaminb2, u"###0.#0"},
    {col::niacin, u"###0"},         {col::folate, u"###0"},       {col::vitaminc, u"###0"},
    {col::sodium, u"###0"},         {col::calcium, u"###0"},      {col::iodine, u"###0"},
};

// Salt is sodium chloride: 58.43 g of it hold 22.97 g of sodium.
constexpr double saltWeight = 58.43;
constexpr double sodiumWeight = 22.97;
constexpr double gramsOfAlcoholPerUnit = 8;

Value masked(double number, const char16_t *mask)
{
    return common::formatMask(number, QStringView(mask));
}

double number(const ColumnValues &values, int column)
{
    return values[std::size_t(column)].toNumber();
}

} // namespace

const std::array<ReferenceColumn, 13> &referenceColumns()
{
    static const std::array<ReferenceColumn, 13> columns {{
        {col::vitamina, refcol::vitamina},
        {col::vitamind, refcol::vitamind},
        {col::vitamine, refcol::vitamine},
        {col::vitaminb1, refcol::vitaminb1},
        {col::vitaminb2, refcol::vitaminb2},
        {col::niacin, refcol::niacin},
        {col::vitaminb6, refcol::vitaminb6},
        {col::folate, refcol::folate},
        {col::vitaminc, refcol::vitaminc},
        {col::sodium, refcol::sodium},
        {col::calcium, refcol::calcium},
        {col::iron, refcol::iron},
        {col::iodine, refcol::iodine},
    }};
    return columns;
}

ColumnValues portionValues(const common::ValueTable &foodtab, int foodno, double amount)
{
    const double factor = amount / 100;
    const bool hasRow = foodno >= 0 && foodno < foodtab.rows();
    ColumnValues values;
    for (const PortionRounding &r : portionRoundings) {
        const double per100 = hasRow ? foodtab.at(foodno, r.column).toNumber() : 0.0;
        const double portion = per100 * factor;
        Value &value = values[std::size_t(r.column)];
        switch (r.rounding) {
        case Rounding::Mask:
            value = masked(portion, r.mask);
            break;
        case Rounding::FloorThenMask:
            value = masked(common::intFloor(portion), r.mask);
            break;
        case Rounding::None:
            value = portion;
            break;
        }
    }
    return values;
}

double energySum(const ColumnValues &values)
{
    return 17 * number(values, col::protein) + 16 * number(values, col::carbohydrate) + 37 * number(values, col::fat) +
        29 * number(values, col::alcohol);
}

void derivenutval(Shared &shared)
{
    const ColumnValues &v = shared.nutval;

    const double energy = energySum(v);
    if (energy > 0) {
        shared.pcenprot = 100 * 17 * number(v, col::protein) / energy;
        shared.pcencarb = 100 * 16 * number(v, col::carbohydrate) / energy;
        shared.pcenfat = 100 * 37 * number(v, col::fat) / energy;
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

void applyScreenMasks(ColumnValues &values)
{
    for (const ScreenMask &m : screenMasks) {
        Value &value = values[std::size_t(m.column)];
        value = masked(value.toNumber(), m.mask);
    }
    Value &alcohol = values[col::alcohol];
    if (alcohol.toNumber() > 0)
        alcohol = masked(alcohol.toNumber(), u"####.0");
}

void makeAlcoholUnits(Shared &shared)
{
    const double alcohol = number(shared.nutval, col::alcohol);
    if (alcohol > 0)
        shared.alcunits = masked(alcohol / gramsOfAlcoholPerUnit, u"##0.0");
}

void makeSalt(Shared &shared)
{
    shared.saltg = masked(number(shared.nutval, col::sodium) * saltWeight / sodiumWeight / 1000, u"###0.0");
}

void analyseFood(Shared &shared)
{
    shared.refgroup = labelgroup;
    shared.refunit = u" % RDA"_s;
    const double food = shared.foodno.toNumber();
    const int row = food >= 0 && food < shared.foodtab.rows() ? int(food) : -1;
    shared.nutval = portionValues(shared.foodtab, row, shared.foodamount.toNumber());
    derivenutval(shared);
    // The percentages keep the finer values; the screen and the meal get these.
    applyScreenMasks(shared.nutval);
    makeAlcoholUnits(shared);
    makeSalt(shared);
}

void analyseMeal(Shared &shared)
{
    shared.refunit = referenceUnit(shared.refgroup, shared.refset);
    for (int column = col::kcal; column <= col::alcohol; ++column)
        shared.nutval[std::size_t(column)] = shared.mealno >= 1 && shared.mealno <= 5
            ? std::as_const(shared.mealtot).at(shared.mealno, column)
            : Value(0);
    derivenutval(shared);
    applyScreenMasks(shared.nutval);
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
