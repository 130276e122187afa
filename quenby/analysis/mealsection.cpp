#include "mealsection.h"

#include "ruledsection.h"
#include "tabwithinline.h"

#include "common/text/columnsteps.h"
#include "common/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

using common::Value;

// A share rounded as it is shown.
double shownShare(const Value &value)
{
    return common::roundedTo(value.toNumber(), 1);
}

QString share(double shown)
{
    return common::formatMask(shown, u"##0.0");
}

// A labelled amount right-aligned by its band, with its unit.
struct Amount {
    const char16_t *label;
    int column;
    std::initializer_list<int> columns; // by band: < 10, < 100, < 1000, < 10000, 10000 on
    const char16_t *unit;
};

void printAmount(common::TextOutput &out, const MealAnalysis &meal, const Amount &amount)
{
    const Value &value = meal.nutval[std::size_t(amount.column)];
    out.put(amount.label);
    putAt(out, common::steppedColumn(value.toNumber(), amount.columns), value, amount.unit);
}

void printShareOfEnergy(common::TextOutput &out, const Value &value)
{
    const double shown = shownShare(value);
    if (shown >= 0)
        putAt(out, common::steppedColumn(shown, {27, 26, 25}), share(shown), u"% of energy");
}

void printFatShare(common::TextOutput &out, const char16_t *label, const Value &value)
{
    putAt(out, 35, label);
    const double shown = shownShare(value);
    if (shown < 0)
        putAt(out, 61, u"-");
    else
        putAt(out, common::steppedColumn(shown, {57, 56, 55, 54}), share(shown), u" g");
    out.endLine();
}

// A vitamin or mineral with its percentage of the reference; none when it has no reference.
void printWithPercentage(common::TextOutput &out, const MealAnalysis &meal, const Amount &amount)
{
    printAmount(out, meal, amount);
    const double percent = meal.pcref[std::size_t(amount.column)].toNumber();
    if (percent >= 0)
        putAt(out, common::steppedColumn(percent, {27, 26, 25, 24}), percent, meal.refunit);
    out.endLine();
}

// The lines from vitamin A to iodine. Where a column is given for values below 10000 only,
// larger ones go one column further left, so that they still end level.
const Amount vitaminA {u"vitamin A", col::vitamina, {20, 19, 18, 17, 16}, u" µg"};
const Amount carotene {u"carotene", col::carotene, {20, 19, 18, 17, 16}, u" µg"};
const Amount beforeSodium[] = {
    {u"vitamin D", col::vitamind, {18, 17, 16, 15}, u" µg"},
    {u"vitamin E", col::vitamine, {18, 17, 16, 15, 14}, u" mg"},
    {u"vitamin B1", col::vitaminb1, {17, 16, 15, 14, 13}, u" mg"},
    {u"vitamin B2", col::vitaminb2, {17, 16, 15, 14}, u" mg"},
    {u"niacin", col::niacin, {20, 19, 18, 17, 16}, u" mg"},
    {u"vitamin B6", col::vitaminb6, {18, 17, 16, 15, 14}, u" mg"},
    {u"folate", col::folate, {20, 19, 18, 17}, u" µg"},
    {u"vitamin C", col::vitaminc, {20, 19, 18, 17, 16}, u" mg"},
};
const Amount sodium {u"sodium", col::sodium, {20, 19, 18, 17, 16}, u" mg"};
const Amount afterSodium[] = {
    {u"calcium", col::calcium, {20, 19, 18, 17, 16}, u" mg"},
    {u"iron", col::iron, {18, 17, 16, 15, 14}, u" mg"},
    {u"iodine", col::iodine, {20, 19, 18, 17, 16}, u" µg"},
};

const char16_t notAllFoods[] = u"(This may not include all foods entered)";

} // namespace

MealAnalysis mealAnalysisOf(const Shared &shared)
{
    MealAnalysis meal;
    meal.mealno = shared.mealno;
    meal.nfoods = shared.mealno >= 1 && shared.mealno <= 5
        ? std::as_const(shared.mealtot).at(shared.mealno, col::nfoods)
        : Value(0);
    meal.refgroup = shared.refgroup;
    meal.grouplabel = shared.grouplabel;
    meal.refunit = shared.refunit;
    static_cast<WorkingValues &>(meal) = shared;
    return meal;
}

QString comparisonText(int refgroup, const QString &grouplabel)
{
    return refgroup == labelgroup ? u"comparison with RDA for food labelling"_s : grouplabel;
}

void writeMealSection(common::TextOutput &out, const MealAnalysis &meal)
{
    using common::rule;
    const auto &v = meal.nutval;

    openRuledSection(out, section::meal);
    const QString comparison = comparisonText(meal.refgroup, meal.grouplabel);
    if (meal.mealno == 5)
        out.line(u"Complete diet  (", meal.nfoods, u" foods added) : ", comparison);
    else
        out.line(u"Meal number ", meal.mealno, u" (", meal.nfoods, u" foods added) : ", comparison);
    out.line(rule(75));
    out.endLine();

    printAmount(out, meal, {u"energy", col::kcal, {17, 16, 15, 14}, u" kcal"});
    out.line(u"  (", v[col::kj], u" kJ )");

    printAmount(out, meal, {u"protein ", col::protein, {17, 16, 15}, u" g"});
    printShareOfEnergy(out, meal.pcenprot);
    out.endLine();
    printAmount(out, meal, {u"carbohydrate", col::carbohydrate, {17, 16, 15}, u" g"});
    printShareOfEnergy(out, meal.pcencarb);
    out.endLine();
    putAt(out, 35, u"sugars");
    putAt(out, common::steppedColumn(v[col::sugars].toNumber(), {46, 45, 44, 43}), v[col::sugars], u" g");
    out.endLine();
    putAt(out, 34, u"starch");
    putAt(out, common::steppedColumn(v[col::starch].toNumber(), {46, 45, 44, 43}), v[col::starch], u" g");
    out.endLine();
    putAt(out, 34, notAllFoods);
    out.endLine();

    printAmount(out, meal, {u"fat", col::fat, {17, 16, 15}, u" g"});
    // A meal without fat has no share of energy from it to show.
    if (shownShare(meal.pcenfat) == 0)
        putAt(out, 27, u" ");
    else
        printShareOfEnergy(out, meal.pcenfat);
    out.endLine();
    printFatShare(out, u"saturated", meal.satshare);
    printFatShare(out, u"mono-unsaturated", meal.monoshare);
    printFatShare(out, u"polyunsaturated", meal.polyshare);
    putAt(out, 34, notAllFoods);
    out.endLine();

    printAmount(out, meal, {u"alcohol", col::alcohol, {19, 18, 17}, u" g"});
    if (v[col::alcohol].toNumber() > 0)
        out.put(u"  = ", meal.alcunits, u" units of alcohol");
    out.endLine();

    printAmount(out, meal, {u"dietary fibre", col::fibre, {19, 18, 17}, u" g"});
    putAt(out, 26, u"non-starch polysaccharide");
    putAt(out, common::steppedColumn(v[col::nsp].toNumber(), {54, 53, 52}), v[col::nsp], u" g");
    out.endLine();
    printAmount(out, meal, {u"cholesterol", col::cholesterol, {20, 19, 18, 17}, u" mg"});
    out.endLine();

    printWithPercentage(out, meal, vitaminA);
    printAmount(out, meal, carotene);
    out.endLine();
    for (const Amount &amount : beforeSodium)
        printWithPercentage(out, meal, amount);
    printAmount(out, meal, sodium);
    putAt(out, 30, u"equivalent to ", meal.saltg, u"g of salt");
    out.endLine();
    for (const Amount &amount : afterSodium)
        printWithPercentage(out, meal, amount);

    closeRuledSection(out);
}

} // namespace quenby
