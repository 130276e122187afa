#include "analysisscreen.h"

#include "common/text/columnsteps.h"
#include "common/text/numberformat.h"

namespace quenby {

namespace {

using common::Tab;
using common::Value;

const Value &working(const Shared &shared, int column)
{
    return shared.nutval[std::size_t(column)];
}

double number(const Shared &shared, int column)
{
    return working(shared, column).toNumber();
}

// A nutrient, its grams and then its share of energy. A share outside 0..100 once rounded
// (only missing values make one) is left out, and so is the line end after it.
void printEnergyGiver(common::TextOutput &out, const Shared &shared, const char16_t *label, int column,
                      const Value &share)
{
    const double value = number(shared, column);
    out.put(Tab {6}, label, Tab {common::steppedColumn(value, {28, 27, 26})}, working(shared, column), u" g");
    const double shown = common::roundedTo(share.toNumber(), 1);
    if (shown >= 0 && shown <= 100)
        out.line(Tab {common::steppedColumn(shown, {40, 39, 38})}, common::formatMask(shown, u"##0.0"),
                 u" % of energy");
}

// A nutrient's label at its tab, then its amount placed by its digits, or "-" at dashAt
// when the amount is missing; the line goes on.
void putAmount(common::TextOutput &out, const Shared &shared, Tab labelAt, const char16_t *label, int column,
               Tab dashAt, std::initializer_list<int> bands, const char16_t *unit)
{
    const double value = number(shared, column);
    out.put(labelAt, label);
    if (value < 0)
        out.put(dashAt, u"-");
    else
        out.put(Tab {common::steppedColumn(value, bands)}, working(shared, column), unit);
}

// A part of an amount printed above it, at the right: sugars, starch.
void printPart(common::TextOutput &out, const Shared &shared, const char16_t *label, int column)
{
    putAmount(out, shared, Tab {45}, label, column, Tab {68}, {67, 66, 65}, u" g");
    out.endLine();
}

// A fatty acid as its share of the total fat.
void printFattyAcid(common::TextOutput &out, const Shared &shared, const char16_t *label, int column,
                    const Value &share)
{
    out.put(Tab {45}, label);
    const double sumfa = shared.sumfa.toNumber();
    if (number(shared, column) < 0 || sumfa == 0) {
        out.line(Tab {68}, u"-");
        return;
    }
    const double shown = common::roundedTo(share.toNumber(), 1);
    if (sumfa > 0 && shown >= 0) {
        out.line(Tab {common::steppedColumn(shown, {67, 66, 65})}, common::formatMask(shown, u"###0.0"), u" g");
        return;
    }
    // Neither rule holds: the label alone, on a row of its own as every other.
    out.endLine();
}

struct VitaminRow {
    const char16_t *label;
    int column;
    std::initializer_list<int> columns; // by band: < 10, < 100, < 1000, < 10000, < 100000
    const char16_t *unit;
    bool percentage;
};

const VitaminRow vitaminRows[] = {
    {u"vitamin A", col::vitamina, {21, 20, 19, 18, 17}, u" µg", true},
    {u"carotene", col::carotene, {21, 20, 19, 18, 17}, u" µg", false},
    {u"vitamin D", col::vitamind, {19, 18, 17, 16, 15}, u"  µg", true},
    {u"vitamin E", col::vitamine, {19, 18, 17, 16, 15}, u" mg", true},
    {u"vitamin B1", col::vitaminb1, {18, 17, 16, 15, 14}, u" mg", true},
    {u"vitamin B2", col::vitaminb2, {18, 17, 16, 15, 14}, u" mg", true},
    {u"niacin", col::niacin, {20, 19, 18, 17, 16}, u" mg", true},
    {u"vitamin B6", col::vitaminb6, {18, 17, 16, 15, 14}, u" mg", true},
    {u"folate", col::folate, {20, 19, 18, 17, 16}, u" µg", true},
    {u"vitamin C", col::vitaminc, {20, 19, 18, 17, 16}, u" mg", true},
    {u"sodium", col::sodium, {20, 19, 18, 17, 16}, u" mg", false},
    {u"calcium", col::calcium, {20, 19, 18, 17, 16}, u" mg", true},
    {u"iron", col::iron, {18, 17, 16, 15, 14}, u" mg", true},
    {u"iodine", col::iodine, {18, 17, 16, 15, 14}, u" µg", true},
};

constexpr double largestPrinted = 100000;

} // namespace

void printEnergyRows(common::TextOutput &out, const Shared &shared)
{
    const double kcal = number(shared, col::kcal);
    out.put(Tab {6}, u"energy", Tab {common::steppedColumn(kcal, {28, 27, 26, 25, 24})}, working(shared, col::kcal),
            u"  kcal    ( ", working(shared, col::kj), u" kJ)");

    printEnergyGiver(out, shared, u"protein", col::protein, shared.pcenprot);
    printEnergyGiver(out, shared, u"carbohydrate", col::carbohydrate, shared.pcencarb);
    printPart(out, shared, u"sugars", col::sugars);
    printPart(out, shared, u"starch", col::starch);
    printEnergyGiver(out, shared, u"fat", col::fat, shared.pcenfat);
    printFattyAcid(out, shared, u"saturated", col::satfat, shared.satshare);
    printFattyAcid(out, shared, u"mono-unsaturated", col::monofat, shared.monoshare);
    printFattyAcid(out, shared, u"polyunsaturated", col::polyfat, shared.polyshare);

    const double alcohol = number(shared, col::alcohol);
    if (alcohol <= 0)
        out.endLine();
    else
        out.line(Tab {6}, u"alcohol", Tab {common::steppedColumn(alcohol, {28, 27, 26})}, working(shared, col::alcohol),
                 u" g", Tab {40}, u"= ", shared.alcunits, u" units of alcohol");

    putAmount(out, shared, Tab {6}, u"dietary fibre", col::fibre, Tab {28}, {28, 27, 26}, u" g");
    putAmount(out, shared, Tab {39}, u"non-starch polysaccharide", col::nsp, Tab {68}, {67, 66, 65}, u" g");

    putAmount(out, shared, Tab {6}, u"cholesterol", col::cholesterol, Tab {27}, {28, 27, 26}, u" mg");
    out.endLine();
}

void printVitaminRows(common::TextOutput &out, const Shared &shared)
{
    for (const VitaminRow &row : vitaminRows) {
        const double value = number(shared, row.column);
        out.put(Tab {3}, row.label);
        if (value < 0)
            out.put(Tab {23}, u"-");
        else if (value < largestPrinted)
            out.put(Tab {common::steppedColumn(value, row.columns)}, working(shared, row.column), row.unit);

        if (row.column == col::sodium) {
            if (shared.saltg.toNumber() > 0)
                out.put(Tab {29}, u"= ", shared.saltg, u" g of salt");
            out.endLine();
            continue;
        }
        const double percent = shared.pcref[std::size_t(row.column)].toNumber();
        if (row.percentage && value >= 0 && percent >= 0) {
            const QString masked = common::formatMask(percent, u"###0");
            out.put(Tab {common::steppedColumn(percent, {32, 31, 30, 29})}, masked, shared.refunit);
        }
        out.endLine();
    }
    out.endLine();
}

} // namespace quenby
