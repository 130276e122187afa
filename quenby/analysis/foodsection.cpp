// SPDX-License-Identifier: GPL-3.0-or-later
#include "foodsection.h"

#include "nutrientvalues.h"
#include "ruledsection.h"
#include "tabwithinline.h"

#include "quenby/nutrients.h"

#include "common/text/columnsteps.h"
#include "common/text/csvfield.h"

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

using common::Value;

constexpr int totalToDate = 5;

const Value &working(const Shared &shared, int column)
{
    return shared.nutval[std::size_t(column)];
}

double number(const Shared &shared, int column)
{
    return working(shared, column).toNumber();
}

QString shown(const Shared &shared, int column)
{
    return shownValue(column, working(shared, column));
}

QString labelOf(int column)
{
    return QString::fromUtf16(nutrientAt(column).label);
}

// The value that a meal column receives: the fat shares stand in for the fatty acids.
const Value &addedValue(const Shared &shared, int column)
{
    switch (column) {
    case col::satfat:
        return shared.satshare;
    case col::monofat:
        return shared.monoshare;
    case col::polyfat:
        return shared.polyshare;
    default:
        return working(shared, column);
    }
}

// A share of energy with its words; a negative share (only missing values make one) has
// no place and is left out.
void printShareOfEnergy(common::TextOutput &out, const Value &share)
{
    const double shown = roundedToTenths(share.toNumber());
    if (shown < 0)
        return;
    putAt(out, common::steppedColumn(shown, {27, 26, 25}), shownTenths(shown), u"% of energy");
}

// An energy-giving nutrient: its label, its grams right-aligned at column 17 and its share.
void printEnergyGiver(common::TextOutput &out, const Shared &shared, const QString &label, int column,
                      const Value &share)
{
    out.put(label);
    putAt(out, common::steppedColumn(number(shared, column), {17, 16, 15}), shown(shared, column),
          unitAfterAmount(column));
    printShareOfEnergy(out, share);
}

struct Field {
    int column;
    std::initializer_list<int> columns; // by band: < 10, < 100, < 1000, < 10000, 10000 on
};

// Lines 13 to 17: three fields each, labels at the start, at 26 and at 50.
struct FieldLine {
    Field fields[3];
};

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

constexpr int labelColumns[3] = {1, 26, 50};
constexpr int dashColumns[3] = {23, 46, 69};

void printFieldLine(common::TextOutput &out, const Shared &shared, const FieldLine &line)
{
    for (int i = 0; i < 3; ++i) {
        const Field &field = line.fields[i];
        const QString label = labelOf(field.column);
        if (i == 0)
            out.put(label);
        else
            putAt(out, labelColumns[i], label);
        const double value = number(shared, field.column);
        if (value < 0)
            putAt(out, dashColumns[i], u"-");
        else
            putAt(out, common::steppedColumn(value, field.columns), shown(shared, field.column),
                  unitAfterAmount(field.column));
    }
    out.endLine();
}

// A nutrient's field of the export row.
Value exported(const Shared &shared, const Nutrient &nutrient)
{
    switch (nutrient.exported) {
    case Exported::asShown:
        break;
    case Exported::missingAsMinusOne:
        if (number(shared, nutrient.column) < 0)
            return -1;
        break;
    case Exported::fatShare: {
        const double share = roundedToTenths(addedValue(shared, nutrient.column).toNumber());
        if (share < 0)
            return -1;
        return shownTenths(share);
    }
    }
    return shown(shared, nutrient.column);
}

} // namespace

void addToMeal(Shared &shared)
{
    const int meal = shared.mealno;
    if (meal < 1 || meal > 4)
        return;
    common::ValueTable &mealtot = shared.mealtot;
    const auto add = [&](int column, double amount) {
        mealtot.at(meal, column) = std::as_const(mealtot).at(meal, column).toNumber() + amount;
    };
    add(col::nfoods, 1);
    for (const Nutrient &n : nutrients()) {
        const double value = addedValue(shared, n.column).toNumber();
        // Energy counts whatever its sign; a missing nutrient adds nothing.
        if (n.column == col::kcal || n.column == col::kj || value >= 0)
            add(n.column, value);
    }
    for (int column = col::nfoods; column < col::count; ++column) {
        double sum = 0;
        for (int m = 1; m <= 4; ++m)
            sum += std::as_const(mealtot).at(m, column).toNumber();
        mealtot.at(totalToDate, column) = sum;
    }
}

void writeFoodSection(common::TextOutput &out, const Shared &shared)
{
    const int meal = shared.mealno;
    const Value nfoods = meal >= 1 && meal <= 5 ? std::as_const(shared.mealtot).at(meal, col::nfoods) : Value(0);

    openRuledSection(out, section::food);
    out.line(u"meal", meal, u" food", nfoods, u": ", shared.foodamount, shared.servingunit, u" of ", shared.foodname,
             u" [ #", shared.foodno, u"]");
    out.endLine();

    out.put(labelOf(col::kcal));
    putAt(out, common::steppedColumn(number(shared, col::kcal), {17, 16, 15, 14}), shown(shared, col::kcal),
          unitAfterAmount(col::kcal));
    out.line(u"  (", shown(shared, col::kj), unitAfterAmount(col::kj), u" )");

    printEnergyGiver(out, shared, u"protein "_s, col::protein, shared.pcenprot);
    out.endLine();

    printEnergyGiver(out, shared, labelOf(col::carbohydrate), col::carbohydrate, shared.pcencarb);
    const double sugars = number(shared, col::sugars);
    const double starch = number(shared, col::starch);
    if (number(shared, col::carbohydrate) == 0) {
        out.endLine();
    } else if (sugars < 0 && starch < 0) {
        putAt(out, 45, u"  ");
        out.endLine();
    } else {
        if (sugars >= 0)
            putAt(out, 45, u"sugars  ", shown(shared, col::sugars), unitAfterAmount(col::sugars));
        if (starch >= 0)
            out.line(u" starch ", shown(shared, col::starch), unitAfterAmount(col::starch));
        else
            out.line(u" ");
    }

    printEnergyGiver(out, shared, labelOf(col::fat), col::fat, shared.pcenfat);
    out.endLine();

    if (shared.sumfa.toNumber() <= 0) {
        putAt(out, 26, u"no information on types of fat");
    } else {
        const auto share = [](const Value &v) { return shownTenths(v.toNumber()); };
        putAt(out, 26, u"sat ", share(shared.satshare), u"g", u" mono-unsat ", share(shared.monoshare), u"g",
              u" polyunsat ", share(shared.polyshare), u"g");
    }
    out.endLine();

    const double alcohol = number(shared, col::alcohol);
    if (alcohol > 0) {
        out.put(labelOf(col::alcohol));
        putAt(out, common::steppedColumn(alcohol, {17, 16, 15}), shown(shared, col::alcohol),
              unitAfterAmount(col::alcohol));
        out.put(u"  = ", shownTenths(shared.alcunits.toNumber()), u" units of alcohol");
    }
    out.endLine();

    out.put(labelOf(col::fibre));
    const double fibre = number(shared, col::fibre);
    if (fibre < 0)
        putAt(out, 23, u"-");
    else
        putAt(out, common::steppedColumn(fibre, {19, 18, 17}), shown(shared, col::fibre), unitAfterAmount(col::fibre));
    putAt(out, 26, u"non-starch ps");
    const double nsp = number(shared, col::nsp);
    if (nsp < 0)
        putAt(out, 46, u"-");
    else
        putAt(out, common::steppedColumn(nsp, {42, 41, 40}), shown(shared, col::nsp), unitAfterAmount(col::nsp));
    out.endLine();

    for (const FieldLine &line : fieldLines)
        printFieldLine(out, shared, line);

    closeRuledSection(out);
}

void writeExportRow(common::TextOutput &out, const Shared &shared)
{
    out.put(shared.mealno, u",", shared.foodamount, u",", common::csvField(shared.foodname.toText()));
    for (const Nutrient &nutrient : nutrients())
        out.put(u",", exported(shared, nutrient));
    out.endLine();
}

} // namespace quenby
