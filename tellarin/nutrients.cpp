// SPDX-License-Identifier: GPL-3.0-or-later
#include "nutrients.h"

#include <array>

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// Shorthands that keep the rows of the nutrient table short.
constexpr Unit mg = Unit::Milligram;
constexpr Unit ug = Unit::Microgram;
constexpr Rounding tenths = Rounding::Tenths;
constexpr Shown atLeastZero = Shown::AtLeastZero;

// A share of energy or of the fatty acids, which a portion keeps as the food has it.
constexpr Nutrient share(int column, const char16_t *word, Unit unit, const char16_t *header)
{
    // A share row copies the food's value without rounding and is marked derived. Every other
    // field takes Nutrient's defaults. pcpoly is written out in full because it also sets units
    // "%fat", which share cannot.
    return {
        .column = column, .word = word, .unit = unit, .rounding = Rounding::Copied, .derived = true, .header = header};
}

// The table has 42 rows, one per column from kcal to vitaminc. Fields a row leaves out take
// Nutrient's defaults, so a row without euRda gives that default to referenceValue for the EU set.
// listed and saved decide whether a value appears on screen and in a save, under the rules of
// isShown.
constexpr std::array<Nutrient, col::vitaminc - col::kcal + 1> table {{
    {.column = col::kcal,
     .word = u"kcal",
     .unit = Unit::Kcal,
     .label = u"energy",
     .listed = Shown::Always,
     .header = u"kcal",
     .units = u"   "},
    {.column = col::kj,
     .word = u"kj",
     .unit = Unit::Kj,
     .derived = true,
     .listed = Shown::Always,
     .header = u"kJ",
     .units = u"  "},
    {.column = col::protein,
     .word = u"protein",
     .rounding = tenths,
     .dailyValue = 50,
     .label = u"protein",
     .listed = atLeastZero,
     .listedOtherwise = Otherwise::DashAfterLabel,
     .saved = atLeastZero,
     .savedOtherwise = Otherwise::DashAfterLabel,
     .header = u"protein",
     .unitsIndent = 7},
    share(col::pcenprot, u"pcenprot", Unit::PercentOfEnergy, u"protein"),
    {.column = col::fat,
     .word = u"fat",
     .rounding = tenths,
     .dailyValue = 65,
     .label = u"fat",
     .listed = atLeastZero,
     .saved = atLeastZero,
     .savedEnding = u" ",
     .header = u"fat",
     .unitsIndent = 2},
    share(col::pcenfat, u"pcenfat", Unit::PercentOfEnergy, u"fat"),
    {.column = col::satfat,
     .word = u"satfat",
     .rounding = tenths,
     .dailyValue = 20,
     .label = u"saturated",
     .part = true,
     .listed = atLeastZero,
     .saved = atLeastZero,
     .savedEnding = u" ",
     .header = u"sat",
     .unitsIndent = 3},
    {.column = col::monofat,
     .word = u"monofat",
     .rounding = tenths,
     .label = u"mono-unsaturated",
     .part = true,
     .listed = atLeastZero,
     .saved = atLeastZero,
     .header = u"mono",
     .unitsIndent = 3},
    {.column = col::polyfat,
     .word = u"polyfat",
     .rounding = tenths,
     .label = u"polyunsaturated",
     .part = true,
     .listed = atLeastZero,
     .saved = atLeastZero,
     .header = u"poly",
     .unitsIndent = 3},
    share(col::pcsat, u"pcsat", Unit::PercentOfFat, u"sat"),
    share(col::pcmono, u"pcmono", Unit::PercentOfFat, u"mono"),
    {.column = col::pcpoly,
     .word = u"pcpoly",
     .unit = Unit::PercentOfFat,
     .rounding = Rounding::Copied,
     .derived = true,
     .header = u"poly",
     .units = u"%fat"},
    {.column = col::cholesterol,
     .word = u"cholesterol",
     .unit = mg,
     .dailyValue = 300,
     .label = u"cholesterol",
     .listed = atLeastZero,
     .savedEnding = u" ",
     .header = u"cholest",
     .unitsIndent = 5},
    {.column = col::carbohydrate,
     .word = u"carbohydrate",
     .rounding = tenths,
     .dailyValue = 300,
     .label = u"carbohydrate",
     .listed = atLeastZero,
     .listedOtherwise = Otherwise::BlankLine,
     .savedEnding = u" ",
     .header = u"carb",
     .unitsIndent = 3},
    share(col::pcencarb, u"pcencarb", Unit::PercentOfEnergy, u"carb"),
    {.column = col::fibre,
     .word = u"fibre",
     .rounding = tenths,
     .dailyValue = 25,
     .label = u"dietary fibre",
     .listed = atLeastZero,
     .saved = atLeastZero,
     .savedEnding = u" ",
     .header = u"fibre",
     .unitsIndent = 5},
    {.column = col::sugars,
     .word = u"sugars",
     .rounding = tenths,
     .label = u"sugars",
     .part = true,
     .header = u"sugars",
     .unitsIndent = 4},
    {.column = col::alcohol,
     .word = u"alcohol",
     .rounding = tenths,
     .label = u"alcohol",
     .listed = atLeastZero,
     .header = u"alcohol",
     .unitsIndent = 6},
    share(col::pcenalc, u"pcenalc", Unit::PercentOfEnergy, u"alcohol"),
    {.column = col::calcium,
     .word = u"calcium",
     .unit = mg,
     .dailyValue = 1000,
     .euRda = 800,
     .label = u"calcium",
     .header = u"Ca"},
    {.column = col::iron,
     .word = u"iron",
     .unit = mg,
     .rounding = tenths,
     .dailyValue = 18,
     .euRda = 14,
     .label = u"iron",
     .header = u"Fe"},
    {.column = col::magnesium,
     .word = u"magnesium",
     .unit = mg,
     .dailyValue = 400,
     .euRda = 300,
     .label = u"magnesium",
     .header = u"Mg"},
    {.column = col::phosphorus, .word = u"phosphorus", .unit = mg, .header = u"P"},
    {.column = col::potassium,
     .word = u"potassium",
     .unit = mg,
     .dailyValue = 3500,
     .label = u"potassium",
     .header = u"K"},
    {.column = col::sodium, .word = u"sodium", .unit = mg, .dailyValue = 2400, .label = u"sodium", .header = u"Na"},
    {.column = col::zinc,
     .word = u"zinc",
     .unit = mg,
     .rounding = tenths,
     .dailyValue = 15,
     .euRda = 15,
     .label = u"zinc",
     .header = u"Zn"},
    {.column = col::copper, .word = u"copper", .unit = mg, .rounding = tenths, .header = u"Cu"},
    {.column = col::manganese,
     .word = u"manganese",
     .unit = mg,
     .rounding = tenths,
     .dailyValue = 2,
     .label = u"manganese",
     .header = u"Mn"},
    {.column = col::selenium, .word = u"selenium", .unit = ug, .dailyValue = 70, .label = u"selenium", .header = u"Se"},
    {.column = col::vitamina,
     .word = u"vitamina",
     .unit = ug,
     .dailyValue = 1500,
     .euRda = 800,
     .label = u"vitamin A",
     .savedEnding = u" ",
     .header = u"Vit A",
     .unitsIndent = 3},
    {.column = col::retinol,
     .word = u"retinol",
     .unit = ug,
     .label = u"retinol",
     .part = true,
     .header = u"retinol",
     .unitsIndent = 6},
    {.column = col::carotene,
     .word = u"carotene",
     .unit = ug,
     .label = u"carotene",
     .part = true,
     .header = u"carotene",
     .unitsIndent = 5},
    {.column = col::vitamine,
     .word = u"vitamine",
     .unit = mg,
     .dailyValue = 30,
     .euRda = 10,
     .label = u"vitamin E",
     .header = u"vit E",
     .unitsIndent = 3},
    {.column = col::vitamink,
     .word = u"vitamink",
     .unit = ug,
     .dailyValue = 80,
     .label = u"vitamin K",
     .header = u"vit K",
     .unitsIndent = 3},
    {.column = col::vitaminb1,
     .word = u"vitaminb1",
     .unit = mg,
     .rounding = tenths,
     .dailyValue = 1.5,
     .euRda = 1.4,
     .label = u"vitamin B1",
     .header = u"vit B1",
     .unitsIndent = 4},
    {.column = col::vitaminb2,
     .word = u"vitaminb2",
     .unit = mg,
     .rounding = tenths,
     .dailyValue = 1.7,
     .euRda = 1.6,
     .label = u"vitamin B2",
     .header = u"vit B2",
     .unitsIndent = 4},
    {.column = col::niacin,
     .word = u"niacin",
     .unit = mg,
     .dailyValue = 20,
     .euRda = 18,
     .label = u"niacin",
     .header = u"niacin",
     .unitsIndent = 4},
    {.column = col::pantothenate,
     .word = u"pantothenate",
     .unit = mg,
     .dailyValue = 10,
     .euRda = 6,
     .label = u"pantothenate",
     .header = u"panto",
     .unitsIndent = 3},
    {.column = col::vitaminb6,
     .word = u"vitaminb6",
     .unit = mg,
     .rounding = tenths,
     .dailyValue = 2,
     .euRda = 2,
     .label = u"vitamin B6",
     .header = u"vit B6",
     .unitsIndent = 4},
    {.column = col::folate,
     .word = u"folate",
     .unit = ug,
     .dailyValue = 400,
     .euRda = 200,
     .label = u"folate",
     .header = u"folate",
     .unitsIndent = 4},
    {.column = col::vitaminb12,
     .word = u"vitaminb12",
     .unit = ug,
     .rounding = tenths,
     .dailyValue = 6,
     .euRda = 1,
     .label = u"vitamin B12",
     .header = u"vit B12",
     .unitsIndent = 5},
    {.column = col::vitaminc,
     .word = u"vitaminc",
     .unit = mg,
     .dailyValue = 60,
     .euRda = 60,
     .label = u"vitamin C",
     .header = u"vit C",
     .unitsIndent = 4},
}};

// Requires row i to hold column kcal + i; for example, row 3 must be pcenprot, 12. nutrientOf
// finds a row by column - kcal, so a row out of order would hand back the wrong nutrient. The
// static_assert stops the build instead.
constexpr bool inColumnOrder()
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].column != col::kcal + int(i))
            return false;
    return true;
}
static_assert(inColumnOrder(), "one row per column from kcal to vitaminc, in order");

} // namespace

// For a value of 0, AtLeastZero shows it and AboveZero does not, while Always shows any value. A
// NaN fails both comparisons, so only Always shows it.
bool isShown(Shown shown, double value)
{
    switch (shown) {
    case Shown::Always:
        return true;
    case Shown::AtLeastZero:
        return value >= 0;
    case Shown::AboveZero:
        return value > 0;
    }
    // Reached only for a value outside the enumerators, which is then shown.
    return true;
}

// A view of the table itself, valid for the whole run.
std::span<const Nutrient> nutrients()
{
    return table;
}

// at() throws std::out_of_range for any column outside kcal..vitaminc. For example, col::unit, 6,
// gives -3, which becomes a huge size_t.
const Nutrient &nutrientOf(int column)
{
    return table.at(std::size_t(column - col::kcal));
}

// Gram and both percent units map to Gram, as does any value outside the enumerators.
common::NutrientUnit boundsUnit(Unit unit)
{
    switch (unit) {
    case Unit::Kcal:
        return common::NutrientUnit::Kcal;
    case Unit::Kj:
        return common::NutrientUnit::Kj;
    case Unit::Milligram:
        return common::NutrientUnit::Milligram;
    case Unit::Microgram:
        return common::NutrientUnit::Microgram;
    case Unit::Gram:
    case Unit::PercentOfEnergy:
    case Unit::PercentOfFat:
        break;
    }
    return common::NutrientUnit::Gram;
}

// The percent units get their own text. All others go through boundsUnit, so Kcal gives unitName
// of NutrientUnit::Kcal.
QString unitText(Unit unit)
{
    switch (unit) {
    case Unit::PercentOfEnergy:
        return u"% en"_s;
    case Unit::PercentOfFat:
        return u"% fat"_s;
    default:
        return common::unitName(boundsUnit(unit));
    }
}

// DailyValues picks dailyValue, and any other set picks euRda. For example, calcium gives 1000 or
// 800.
double referenceValue(const Nutrient &nutrient, ReferenceSet set)
{
    return set == ReferenceSet::DailyValues ? nutrient.dailyValue : nutrient.euRda;
}

} // namespace tellarin
