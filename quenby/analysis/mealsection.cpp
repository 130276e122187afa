// SPDX-License-Identifier: GPL-3.0-or-later
#include "mealsection.h"

#include "nutrientvalues.h"
#include "populationgroups.h"
#include "ruledsection.h"
#include "shownvalues.h"
#include "tabwithinline.h"

#include "quenby/nutrients.h"

#include "common/text/columnsteps.h"
#include "common/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

using common::Value;

double shownShare(const Value &value)
{
    // Shares are compared and placed by their value rounded to tenths, so a share of 0.04 counts
    // as 0.
    return roundedToTenths(value.toNumber());
}

// A meal's value as shown. Alcohol of none was never rounded and prints as the number it is.
QString shown(const MealAnalysis &meal, int column)
{
    const Value &value = meal.nutval[std::size_t(column)];
    // When keepsPortionForm holds, the stored value is printed as it stands instead of in its
    // shown form.
    if (keepsPortionForm(column, value.toNumber()))
        return value.printed();
    return shownAt(meal.nutval, column);
}

// An amount placed by its digits, with its unit.
void putShown(common::TextOutput &out, const MealAnalysis &meal, int column, std::initializer_list<int> columns,
              const QString &unit)
{
    // The band comes from the numeric value and the text from shown(), so a value kept in portion
    // form is still placed by its size.
    putStepped(out, Overrun::sameLine, numberAt(meal.nutval, column), columns, shown(meal, column), unit);
}

// A labelled amount right-aligned by its band, with its unit.
struct Amount {
    int column;
    std::initializer_list<int> columns; // by band: < 10, < 100, < 1000, < 10000, 10000 on
};

void printAmount(common::TextOutput &out, const MealAnalysis &meal, const Amount &amount,
                 const QString &label = QString())
{
    // An empty label means the nutrient's own label; protein is the only caller that passes one of
    // its own.
    out.put(label.isEmpty() ? labelOf(amount.column) : label);
    putShown(out, meal, amount.column, amount.columns, unitAfterAmount(amount.column));
}

void printFatShare(common::TextOutput &out, int column, const Value &value)
{
    // A negative rounded share prints a dash at 61; otherwise the share is right-aligned in tenths
    // by its band.
    putAt(out, 35, labelOf(column));
    const double shown = shownShare(value);
    if (shown < 0)
        putAt(out, 61, u"-");
    else
        putAt(out, common::steppedColumn(shown, {57, 56, 55, 54}), shownTenths(shown), unitAfterAmount(column));
    out.endLine();
}

// A vitamin or mineral with its percentage of the reference; none when it has no reference.
void printWithPercentage(common::TextOutput &out, const MealAnalysis &meal, const Amount &amount)
{
    printAmount(out, meal, amount);
    const double percent = meal.pcref[std::size_t(amount.column)].toNumber();
    // The percentage is put unrounded and followed by refunit, while a negative one leaves the
    // amount alone on its line.
    if (percent >= 0)
        putAt(out, common::steppedColumn(percent, {27, 26, 25, 24}), percent, meal.refunit);
    out.endLine();
}

// The lines from vitamin A to iodine. Where a column is given for values below 10000 only,
// larger ones go one column further left, so that they still end level.
const Amount vitaminA {col::vitamina, {20, 19, 18, 17, 16}};
const Amount carotene {col::carotene, {20, 19, 18, 17, 16}};
// Listed in printing order. Sodium stands apart because its line shows salt instead of a
// percentage.
const Amount beforeSodium[] = {
    {col::vitamind, {18, 17, 16, 15}},  {col::vitamine, {18, 17, 16, 15, 14}}, {col::vitaminb1, {17, 16, 15, 14, 13}},
    {col::vitaminb2, {17, 16, 15, 14}}, {col::niacin, {20, 19, 18, 17, 16}},   {col::vitaminb6, {18, 17, 16, 15, 14}},
    {col::folate, {20, 19, 18, 17}},    {col::vitaminc, {20, 19, 18, 17, 16}},
};
const Amount sodium {col::sodium, {20, 19, 18, 17, 16}};
const Amount afterSodium[] = {
    {col::calcium, {20, 19, 18, 17, 16}},
    {col::iron, {18, 17, 16, 15, 14}},
    {col::iodine, {20, 19, 18, 17, 16}},
};

// Printed twice, under the carbohydrate parts and under the fat shares.
const char16_t notAllFoods[] = u"(This may not include all foods entered)";

} // namespace

MealAnalysis mealAnalysisOf(const Shared &shared)
{
    // The heading fields are set first, and then the working-values part is assigned from shared,
    // so the result shows what the analysis held at this moment.
    MealAnalysis meal;
    meal.mealno = shared.mealno;
    meal.nfoods =
        isMealOrTotal(shared.mealno) ? std::as_const(shared.mealtot).at(shared.mealno, col::nfoods) : Value(0);
    meal.refgroup = shared.refgroup;
    meal.grouplabel = shared.grouplabel;
    meal.refunit = shared.refunit;
    static_cast<WorkingValues &>(meal) = shared;
    return meal;
}

void writeMealSection(common::TextOutput &out, const MealAnalysis &meal)
{
    using common::rule;
    const auto &v = meal.nutval;

    openRuledSection(out, section::meal);
    const QString comparison = comparisonText(meal.refgroup, meal.grouplabel);
    // The total to date is headed as the complete diet, and any other mealno as a meal number.
    if (meal.mealno == totalToDate)
        out.line(u"Complete diet  (", meal.nfoods, u" foods added) : ", comparison);
    else
        out.line(u"Meal number ", meal.mealno, u" (", meal.nfoods, u" foods added) : ", comparison);
    // A 75-wide rule and a blank line separate the heading from the values.
    out.line(rule(75));
    out.endLine();

    out.put(labelOf(col::kcal));
    putShown(out, meal, col::kcal, {17, 16, 15, 14}, unitAfterAmount(col::kcal));
    out.line(u"  (", shown(meal, col::kj), unitAfterAmount(col::kj), u" )");

    printAmount(out, meal, {col::protein, {17, 16, 15}}, u"protein "_s);
    printShareOfEnergy(out, meal.pcenprot);
    out.endLine();
    printAmount(out, meal, {col::carbohydrate, {17, 16, 15}});
    printShareOfEnergy(out, meal.pcencarb);
    out.endLine();
    putAt(out, 35, labelOf(col::sugars));
    putShown(out, meal, col::sugars, {46, 45, 44, 43}, unitAfterAmount(col::sugars));
    out.endLine();
    // The starch label starts one column left of the sugars label, although both amounts share one
    // set of band columns.
    putAt(out, 34, labelOf(col::starch));
    putShown(out, meal, col::starch, {46, 45, 44, 43}, unitAfterAmount(col::starch));
    out.endLine();
    putAt(out, 34, notAllFoods);
    out.endLine();

    printAmount(out, meal, {col::fat, {17, 16, 15}});
    // A meal without fat has no share of energy from it to show.
    if (shownShare(meal.pcenfat) == 0)
        putAt(out, 27, u" ");
    else
        printShareOfEnergy(out, meal.pcenfat);
    out.endLine();
    printFatShare(out, col::satfat, meal.satshare);
    printFatShare(out, col::monofat, meal.monoshare);
    printFatShare(out, col::polyfat, meal.polyshare);
    putAt(out, 34, notAllFoods);
    out.endLine();

    // Unlike the food section, the alcohol label and amount always print, and only the units of
    // alcohol depend on there being some.
    printAmount(out, meal, {col::alcohol, {19, 18, 17}});
    if (v[col::alcohol].toNumber() > 0)
        out.put(u"  = ", shownTenths(meal.alcunits.toNumber()), u" units of alcohol");
    out.endLine();

    // Fibre and non-starch polysaccharide share one line.
    printAmount(out, meal, {col::fibre, {19, 18, 17}});
    putAt(out, 26, labelOf(col::nsp));
    putShown(out, meal, col::nsp, {54, 53, 52}, unitAfterAmount(col::nsp));
    out.endLine();
    printAmount(out, meal, {col::cholesterol, {20, 19, 18, 17}});
    out.endLine();

    // Vitamin A gets a percentage, but carotene has only its amount.
    printWithPercentage(out, meal, vitaminA);
    printAmount(out, meal, carotene);
    out.endLine();
    for (const Amount &amount : beforeSodium)
        printWithPercentage(out, meal, amount);
    printAmount(out, meal, sodium);
    // The salt is printed whatever its value, 0 included.
    putAt(out, 30, u"equivalent to ", shownTenths(meal.saltg.toNumber()), u"g of salt");
    out.endLine();
    for (const Amount &amount : afterSodium)
        printWithPercentage(out, meal, amount);

    // This follows the last of calcium, iron and iodine, which completes the section's 35 lines.
    closeRuledSection(out);
}

} // namespace quenby
