#include "foodsection.h"

#include "ruledsection.h"
#include "tabwithinline.h"

#include "common/text/columnsteps.h"
#include "common/text/csvfield.h"
#include "common/text/numberformat.h"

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
    const double shown = common::roundedTo(share.toNumber(), 1);
    if (shown < 0)
        return;
    putAt(out, common::steppedColumn(shown, {27, 26, 25}), common::formatMask(shown, u"##0.0"), u"% of energy");
}

// An energy-giving nutrient: its label, its grams right-aligned at column 17 and its share.
void printEnergyGiver(common::TextOutput &out, const Shared &shared, const char16_t *label, int column,
                      const Value &share)
{
    out.put(label);
    putAt(out, common::steppedColumn(number(shared, column), {17, 16, 15}), working(shared, column), u" g");
    printShareOfEnergy(out, share);
}

struct Field {
    const char16_t *label;
    int column;
    std::initializer_list<int> columns; // by band: < 10, < 100, < 1000, < 10000, 10000 on
    const char16_t *unit;
};

// Lines 13 to 17: three fields each, labels at the start, at 26 and at 50.
struct FieldLine {
    Field fields[3];
};

const FieldLine fieldLines[] = {
    {{{u"cholesterol", col::cholesterol, {20, 19, 18, 17, 17}, u" mg"},
      {u"vitamin A", col::vitamina, {43, 42, 41, 40, 39}, u" µg"},
      {u"carotene", col::carotene, {66, 65, 64, 63, 62}, u" µg"}}},
    {{{u"vitamin D", col::vitamind, {18, 17, 16, 15, 15}, u" µg"},
      {u"vitamin E", col::vitamine, {41, 40, 39, 38, 37}, u" mg"},
      {u"vitamin B1", col::vitaminb1, {63, 62, 61, 60, 59}, u" mg"}}},
    {{{u"vitamin B2", col::vitaminb2, {17, 16, 15, 14, 14}, u" mg"},
      {u"niacin", col::niacin, {43, 42, 41, 40, 39}, u" mg"},
      {u"vitamin B6", col::vitaminb6, {64, 63, 62, 61, 60}, u" mg"}}},
    {{{u"folate", col::folate, {20, 19, 18, 17, 17}, u" µg"},
      {u"vitamin C", col::vitaminc, {43, 42, 41, 40, 39}, u" mg"},
      {u"sodium", col::sodium, {66, 65, 64, 63, 62}, u" mg"}}},
    {{{u"calcium", col::calcium, {20, 19, 18, 17, 16}, u" mg"},
      {u"iron", col::iron, {41, 40, 39, 38, 37}, u" mg"},
      {u"iodine", col::iodine, {66, 65, 64, 63, 62}, u" µg"}}},
};

constexpr int labelColumns[3] = {1, 26, 50};
constexpr int dashColumns[3] = {23, 46, 69};

void printFieldLine(common::TextOutput &out, const Shared &shared, const FieldLine &line)
{
    for (int i = 0; i < 3; ++i) {
        const Field &field = line.fields[i];
        if (i == 0)
            out.put(field.label);
        else
            putAt(out, labelColumns[i], field.label);
        const double value = number(shared, field.column);
        if (value < 0)
            putAt(out, dashColumns[i], u"-");
        else
            putAt(out, common::steppedColumn(value, field.columns), working(shared, field.column), field.unit);
    }
    out.endLine();
}

// A value of the export row: missing ones as the number -1.
Value exported(const Value &value)
{
    return value.toNumber() < 0 ? Value(-1) : value;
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
    for (int column = col::kcal; column <= col::alcohol; ++column) {
        const double value = addedValue(shared, column).toNumber();
        // Energy counts whatever its sign; a missing nutrient adds nothing.
        if (column == col::kcal || column == col::kj || value >= 0)
            add(column, value);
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

    out.put(u"energy");
    putAt(out, common::steppedColumn(number(shared, col::kcal), {17, 16, 15, 14}), working(shared, col::kcal),
          u" kcal");
    out.line(u"  (", working(shared, col::kj), u" kJ )");

    printEnergyGiver(out, shared, u"protein ", col::protein, shared.pcenprot);
    out.endLine();

    printEnergyGiver(out, shared, u"carbohydrate", col::carbohydrate, shared.pcencarb);
    const double sugars = number(shared, col::sugars);
    const double starch = number(shared, col::starch);
    if (number(shared, col::carbohydrate) == 0) {
        out.endLine();
    } else if (sugars < 0 && starch < 0) {
        putAt(out, 45, u"  ");
        out.endLine();
    } else {
        if (sugars >= 0)
            putAt(out, 45, u"sugars  ", working(shared, col::sugars), u" g");
        if (starch >= 0)
            out.line(u" starch ", working(shared, col::starch), u" g");
        else
            out.line(u" ");
    }

    printEnergyGiver(out, shared, u"fat", col::fat, shared.pcenfat);
    out.endLine();

    if (shared.sumfa.toNumber() <= 0) {
        putAt(out, 26, u"no information on types of fat");
    } else {
        const auto share = [](const Value &v) { return common::formatMask(v.toNumber(), u"##0.0"); };
        putAt(out, 26, u"sat ", share(shared.satshare), u"g", u" mono-unsat ", share(shared.monoshare), u"g",
              u" polyunsat ", share(shared.polyshare), u"g");
    }
    out.endLine();

    const double alcohol = number(shared, col::alcohol);
    if (alcohol > 0) {
        out.put(u"alcohol");
        putAt(out, common::steppedColumn(alcohol, {17, 16, 15}), working(shared, col::alcohol), u" g");
        out.put(u"  = ", shared.alcunits, u" units of alcohol");
    }
    out.endLine();

    out.put(u"dietary fibre");
    const double fibre = number(shared, col::fibre);
    if (fibre < 0)
        putAt(out, 23, u"-");
    else
        putAt(out, common::steppedColumn(fibre, {19, 18, 17}), working(shared, col::fibre), u" g");
    putAt(out, 26, u"non-starch ps");
    const double nsp = number(shared, col::nsp);
    if (nsp < 0)
        putAt(out, 46, u"-");
    else
        putAt(out, common::steppedColumn(nsp, {42, 41, 40}), working(shared, col::nsp), u" g");
    out.endLine();

    for (const FieldLine &line : fieldLines)
        printFieldLine(out, shared, line);

    closeRuledSection(out);
}

void writeExportRow(common::TextOutput &out, const Shared &shared)
{
    const auto share = [](const Value &v) { return exported(common::formatMask(v.toNumber(), u"##0.0")); };
    const auto value = [&](int column) { return exported(working(shared, column)); };
    out.put(shared.mealno, u",", shared.foodamount, u",", common::csvField(shared.foodname.toText()), u",");
    out.put(working(shared, col::kcal), u",", working(shared, col::kj), u",");
    for (int column : {col::protein, col::carbohydrate, col::sugars, col::starch, col::fat})
        out.put(value(column), u",");
    out.put(share(shared.satshare), u",", share(shared.monoshare), u",", share(shared.polyshare), u",");
    out.put(working(shared, col::alcohol), u",");
    for (int column : {col::fibre, col::nsp, col::cholesterol, col::vitamina, col::carotene, col::vitamind,
                       col::vitamine, col::vitaminb1, col::vitaminb2, col::niacin, col::vitaminb6, col::folate,
                       col::vitaminc, col::sodium, col::calcium, col::iron})
        out.put(value(column), u",");
    out.line(value(col::iodine));
}

} // namespace quenby
