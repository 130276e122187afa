// SPDX-License-Identifier: GPL-3.0-or-later
#include "foodsection.h"

#include "nutrientvalues.h"
#include "ruledsection.h"
#include "shownvalues.h"
#include "tabwithinline.h"

#include "quenby/nutrients.h"

#include "common/text/columnsteps.h"
#include "common/text/csvfield.h"

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

using common::Value;

// The value that a meal column receives: the fat shares stand in for the fatty acids.
const Value &addedValue(const WorkingValues &food, int column)
{
    // Only the three fatty-acid columns are redirected; every other column, kj and nfoods
    // included, reads the food's own nutval entry.
    switch (column) {
    case col::satfat:
        return food.satshare;
    case col::monofat:
        return food.monoshare;
    case col::polyfat:
        return food.polyshare;
    default:
        return food.nutval[std::size_t(column)];
    }
}

// An energy-giving nutrient: its label, its grams right-aligned at column 17 and its share.
void printEnergyGiver(common::TextOutput &out, const Shared &shared, const QString &label, int column,
                      const Value &share)
{
    out.put(label);
    // Every amount in this file uses Overrun::sameLine, never nextLine as the screen text does,
    // because the food section must keep exactly 20 lines whatever the values.
    putShown(out, Overrun::sameLine, shared.nutval, column, {17, 16, 15}, unitAfterAmount(column));
    // The share follows on the same line and the caller ends it, which lets the carbohydrate row
    // add sugars and starch after the share.
    printShareOfEnergy(out, share);
}

// One nutrient of a field line: its column and the band columns at which its amount ends level.
struct Field {
    int column;
    std::initializer_list<int> columns; // by band: < 10, < 100, < 1000, < 10000, 10000 on
};

// Lines 13 to 17: three fields each, labels at the start, at 26 and at 50.
struct FieldLine {
    Field fields[3];
};

// In the first field of the first four lines the last two band columns are equal, so an amount of
// 10000 or more starts where one of 1000 to 9999 does and ends one column further right.
const FieldLine fieldLines[] = {
    {{{col::cholesterol, {20, 19, 18, 17, 17}},
      {col::vitamina, {43, 42, 41, 40, 39}},
      {col::carotene, {66, 65, 64, 63, 62}}}},
    {{{col::vitamind, {18, 17, 16, 15, 15}},
      {col::vitamine, {41, 40, 39, 38, 37}},
      {col::vitaminb1, {63, 62, 61, 60, 59}}}},
    {{{col::vitaminb2, {17, 16, 15, 14, 14}},
      {col::niacin, {43, 42, 41, 40, 39}},
      {col::vitaminb6, {64, 63, 62, 61, 60}}}},
    {{{col::folate, {20, 19, 18, 17, 17}}, {col::vitaminc, {43, 42, 41, 40, 39}}, {col::sodium, {66, 65, 64, 63, 62}}}},
    {{{col::calcium, {20, 19, 18, 17, 16}}, {col::iron, {41, 40, 39, 38, 37}}, {col::iodine, {66, 65, 64, 63, 62}}}},
};

// labelColumns[0] is never read, because the first label is put where the line starts.
constexpr int labelColumns[3] = {1, 26, 50};
// Where the dash of a missing amount goes in each of the three fields.
constexpr int dashColumns[3] = {23, 46, 69};

void printFieldLine(common::TextOutput &out, const Shared &shared, const FieldLine &line)
{
    for (int i = 0; i < 3; ++i) {
        const Field &field = line.fields[i];
        const QString label = labelOf(field.column);
        // putAt moves to the label column, or writes one blank when the previous field's amount
        // already reaches past it, so a wide value shifts the rest of the line instead of breaking
        // it.
        if (i == 0)
            out.put(label);
        else
            putAt(out, labelColumns[i], label);
        const double value = numberAt(shared.nutval, field.column);
        // A negative number marks a missing amount, and a dash at the field's dash column takes
        // the place of both the amount and its unit.
        if (value < 0)
            putAt(out, dashColumns[i], u"-");
        else
            putShown(out, Overrun::sameLine, shared.nutval, field.column, field.columns, unitAfterAmount(field.column));
    }
    // One line per FieldLine, so the five entries give five of the section's fixed lines.
    out.endLine();
}

// A nutrient's field of the export row.
Value exported(const Shared &shared, const Nutrient &nutrient)
{
    // asShown prints the shown value even when it is missing, missingAsMinusOne turns a negative
    // amount into -1, and fatShare exports the share from addedValue rather than the fatty acid's
    // grams, so 12.34 goes out as 12.3.
    switch (nutrient.exported) {
    case Exported::asShown:
        break;
    case Exported::missingAsMinusOne:
        if (numberAt(shared.nutval, nutrient.column) < 0)
            return -1;
        break;
    case Exported::fatShare: {
        const double share = roundedToTenths(addedValue(shared, nutrient.column).toNumber());
        if (share < 0)
            return -1;
        return shownTenths(share);
    }
    }
    // asShown, and a missingAsMinusOne amount that is present, end here with the value as the
    // screen shows it.
    return shownAt(shared.nutval, nutrient.column);
}

} // namespace

void addToMeal(MealTotals &meals, const WorkingValues &food)
{
    const int meal = meals.mealno;
    // A mealno of 0 (no meal chosen) or totalToDate adds nothing, because the total is only
    // rebuilt from the meals below.
    if (!isMeal(meal))
        return;
    common::ValueTable &mealtot = meals.mealtot;
    const auto add = [&](int column, double amount) {
        // The current cell is read through the const overload and the new sum is written back as a
        // number, so a cell of 10 plus an added 2.5 holds 12.5.
        mealtot.at(meal, column) = std::as_const(mealtot).at(meal, column).toNumber() + amount;
    };
    // The food is counted even when every one of its nutrients is missing.
    add(col::nfoods, 1);
    for (const Nutrient &n : nutrients()) {
        // For the three fatty-acid columns this is the share of fat, not grams.
        const double value = addedValue(food, n.column).toNumber();
        // Energy counts whatever its sign; a missing nutrient adds nothing.
        if (n.column == col::kcal || n.column == col::kj || value >= 0)
            add(n.column, value);
    }
    // The total to date is rebuilt rather than incremented, so it always equals the sum of rows
    // 1..mealCount. Starting at nfoods totals the food count too: meals with 2 and 1 foods give 3.
    for (int column = col::nfoods; column < col::count; ++column) {
        double sum = 0;
        for (int m = 1; m <= mealCount; ++m)
            sum += std::as_const(mealtot).at(m, column).toNumber();
        mealtot.at(totalToDate, column) = sum;
    }
}

void writeFoodSection(common::TextOutput &out, const Shared &shared)
{
    const int meal = shared.mealno;
    // Outside 1..totalToDate there is no mealtot row to read, so the food count shows as 0.
    const Value nfoods = isMealOrTotal(meal) ? std::as_const(shared.mealtot).at(meal, col::nfoods) : Value(0);

    openRuledSection(out, section::food);
    // The heading line, then a blank one.
    out.line(u"meal", meal, u" food", nfoods, u": ", shared.foodamount, shared.servingunit, u" of ", shared.foodname,
             u" [ #", shared.foodno, u"]");
    out.endLine();

    out.put(labelOf(col::kcal));
    putShown(out, Overrun::sameLine, shared.nutval, col::kcal, {17, 16, 15, 14}, unitAfterAmount(col::kcal));
    out.line(u"  (", shownAt(shared.nutval, col::kj), unitAfterAmount(col::kj), u" )");

    printEnergyGiver(out, shared, u"protein "_s, col::protein, shared.pcenprot);
    out.endLine();

    printEnergyGiver(out, shared, labelOf(col::carbohydrate), col::carbohydrate, shared.pcencarb);
    const double sugars = numberAt(shared.nutval, col::sugars);
    const double starch = numberAt(shared.nutval, col::starch);
    // With no carbohydrate the line ends after the share, and with both parts missing two blanks
    // keep its shape. Otherwise sugars comes first, and then starch or a single blank; out.line
    // ends the line in every case.
    if (numberAt(shared.nutval, col::carbohydrate) == 0) {
        out.endLine();
    } else if (sugars < 0 && starch < 0) {
        putAt(out, 45, u"  ");
        out.endLine();
    } else {
        if (sugars >= 0)
            putAt(out, 45, u"sugars  ", shownAt(shared.nutval, col::sugars), unitAfterAmount(col::sugars));
        if (starch >= 0)
            out.line(u" starch ", shownAt(shared.nutval, col::starch), unitAfterAmount(col::starch));
        else
            out.line(u" ");
    }

    printEnergyGiver(out, shared, labelOf(col::fat), col::fat, shared.pcenfat);
    out.endLine();

    // A fatty-acid sum of 0 or less means the shares cannot be shown, and the message takes their
    // place on the same line.
    if (shared.sumfa.toNumber() <= 0) {
        putAt(out, 26, u"no information on types of fat");
    } else {
        // Each share is printed in tenths and followed by g.
        const auto share = [](const Value &v) { return shownTenths(v.toNumber()); };
        putAt(out, 26, u"sat ", share(shared.satshare), u"g", u" mono-unsat ", share(shared.monoshare), u"g",
              u" polyunsat ", share(shared.polyshare), u"g");
    }
    out.endLine();

    // With no alcohol this line is written empty, so the line count stays the same.
    const double alcohol = numberAt(shared.nutval, col::alcohol);
    if (alcohol > 0) {
        out.put(labelOf(col::alcohol));
        putShown(out, Overrun::sameLine, shared.nutval, col::alcohol, {17, 16, 15}, unitAfterAmount(col::alcohol));
        out.put(u"  = ", shownTenths(shared.alcunits.toNumber()), u" units of alcohol");
    }
    out.endLine();

    // Fibre and non-starch polysaccharide share one line, each with its own dash column for a
    // missing amount.
    out.put(labelOf(col::fibre));
    const double fibre = numberAt(shared.nutval, col::fibre);
    if (fibre < 0)
        putAt(out, 23, u"-");
    else
        putShown(out, Overrun::sameLine, shared.nutval, col::fibre, {19, 18, 17}, unitAfterAmount(col::fibre));
    putAt(out, 26, u"non-starch ps");
    const double nsp = numberAt(shared.nutval, col::nsp);
    if (nsp < 0)
        putAt(out, 46, u"-");
    else
        putShown(out, Overrun::sameLine, shared.nutval, col::nsp, {42, 41, 40}, unitAfterAmount(col::nsp));
    out.endLine();

    // The five field lines close the section's count before the closing rule.
    for (const FieldLine &line : fieldLines)
        printFieldLine(out, shared, line);

    closeRuledSection(out);
}

void writeExportRow(common::TextOutput &out, const Shared &shared)
{
    // The name goes through csvField so that a comma or quote in it keeps it one field; the
    // nutrient fields then follow in nutrients() order.
    out.put(shared.mealno, u",", shared.foodamount, u",", common::csvField(shared.foodname.toText()));
    for (const Nutrient &nutrient : nutrients())
        out.put(u",", exported(shared, nutrient));
    out.endLine();
}

} // namespace quenby
