// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysisscreen.h"

#include "nutrientvalues.h"
#include "shownvalues.h"

#include "quenby/nutrients.h"

#include "common/text/columnsteps.h"
#include "common/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

using common::Tab;
using common::Value;

// A nutrient, its grams and then its share of energy. A share outside 0..100 once rounded
// (only missing values make one) is left out, and so is the line end after it.
void printEnergyGiver(common::TextOutput &out, const Shared &shared, int column, const Value &share)
{
    out.put(Tab {6}, labelOf(column));
    putShown(out, Overrun::nextLine, shared.nutval, column, {28, 27, 26}, unitAfterAmount(column));
    const double shown = roundedToTenths(share.toNumber());
    if (shown >= 0 && shown <= 100)
        out.line(Tab {common::steppedColumn(shown, {40, 39, 38})}, shownTenths(shown), u" % of energy");
}

// A nutrient's label at its tab, then its amount placed by its digits, or "-" at dashAt
// when the amount is missing; the line goes on.
void putAmount(common::TextOutput &out, const Shared &shared, Tab labelAt, int column, Tab dashAt,
               std::initializer_list<int> columns)
{
    out.put(labelAt, labelOf(column));
    if (numberAt(shared.nutval, column) < 0)
        out.put(dashAt, u"-");
    else
        putShown(out, Overrun::nextLine, shared.nutval, column, columns, unitAfterAmount(column));
}

// A part of an amount printed above it, at the right: sugars, starch.
void printPart(common::TextOutput &out, const Shared &shared, int column)
{
    putAmount(out, shared, Tab {45}, column, Tab {68}, {67, 66, 65});
    out.endLine();
}

// A fatty acid as its share of the total fat.
void printFattyAcid(common::TextOutput &out, const Shared &shared, int column, const Value &share)
{
    out.put(Tab {45}, labelOf(column));
    const double sumfa = shared.sumfa.toNumber();
    if (numberAt(shared.nutval, column) < 0 || sumfa == 0) {
        out.line(Tab {68}, u"-");
        return;
    }
    const double shown = roundedToTenths(share.toNumber());
    if (sumfa > 0 && shown >= 0) {
        out.line(Tab {common::steppedColumn(shown, {67, 66, 65})}, shownTenths(shown), unitAfterAmount(column));
        return;
    }
    // Neither rule holds: the label alone, on a row of its own as every other.
    out.endLine();
}

struct VitaminRow {
    int column;
    std::initializer_list<int> columns; // by band: < 10, < 100, < 1000, < 10000, < 100000
    // Blanks between the amount and its unit, besides the one of the unit.
    const char16_t *gap = u"";
};

const VitaminRow vitaminRows[] = {
    {col::vitamina, {21, 20, 19, 18, 17}},       {col::carotene, {21, 20, 19, 18, 17}},
    {col::vitamind, {19, 18, 17, 16, 15}, u" "}, {col::vitamine, {19, 18, 17, 16, 15}},
    {col::vitaminb1, {18, 17, 16, 15, 14}},      {col::vitaminb2, {18, 17, 16, 15, 14}},
    {col::niacin, {20, 19, 18, 17, 16}},         {col::vitaminb6, {18, 17, 16, 15, 14}},
    {col::folate, {20, 19, 18, 17, 16}},         {col::vitaminc, {20, 19, 18, 17, 16}},
    {col::sodium, {20, 19, 18, 17, 16}},         {col::calcium, {20, 19, 18, 17, 16}},
    {col::iron, {18, 17, 16, 15, 14}},           {col::iodine, {18, 17, 16, 15, 14}},
};

constexpr double largestPrinted = 100000;

} // namespace

void printEnergyRows(common::TextOutput &out, const Shared &shared)
{
    out.put(Tab {6}, labelOf(col::kcal));
    putShown(out, Overrun::nextLine, shared.nutval, col::kcal, {28, 27, 26, 25, 24}, u"  kcal    ( "_s);
    out.put(shownAt(shared.nutval, col::kj), u" kJ)");

    printEnergyGiver(out, shared, col::protein, shared.pcenprot);
    printEnergyGiver(out, shared, col::carbohydrate, shared.pcencarb);
    printPart(out, shared, col::sugars);
    printPart(out, shared, col::starch);
    printEnergyGiver(out, shared, col::fat, shared.pcenfat);
    printFattyAcid(out, shared, col::satfat, shared.satshare);
    printFattyAcid(out, shared, col::monofat, shared.monoshare);
    printFattyAcid(out, shared, col::polyfat, shared.polyshare);

    if (numberAt(shared.nutval, col::alcohol) <= 0) {
        out.endLine();
    } else {
        out.put(Tab {6}, labelOf(col::alcohol));
        putShown(out, Overrun::nextLine, shared.nutval, col::alcohol, {28, 27, 26}, unitAfterAmount(col::alcohol));
        out.line(Tab {40}, u"= ", shownTenths(shared.alcunits.toNumber()), u" units of alcohol");
    }

    putAmount(out, shared, Tab {6}, col::fibre, Tab {28}, {28, 27, 26});
    putAmount(out, shared, Tab {39}, col::nsp, Tab {68}, {67, 66, 65});

    putAmount(out, shared, Tab {6}, col::cholesterol, Tab {27}, {28, 27, 26});
    out.endLine();
}

void printVitaminRows(common::TextOutput &out, const Shared &shared)
{
    for (const VitaminRow &row : vitaminRows) {
        const double value = numberAt(shared.nutval, row.column);
        out.put(Tab {3}, labelOf(row.column));
        if (value < 0)
            out.put(Tab {23}, u"-");
        else if (value < largestPrinted)
            putShown(out, Overrun::nextLine, shared.nutval, row.column, row.columns,
                     QString::fromUtf16(row.gap) + unitAfterAmount(row.column));

        if (row.column == col::sodium) {
            if (shared.saltg.toNumber() > 0)
                out.put(Tab {29}, u"= ", shownTenths(shared.saltg.toNumber()), u" g of salt");
            out.endLine();
            continue;
        }
        const double percent = shared.pcref[std::size_t(row.column)].toNumber();
        if (nutrientAt(row.column).refColumn != 0 && value >= 0 && percent >= 0)
            out.put(Tab {common::steppedColumn(percent, {32, 31, 30, 29})}, common::formatMask(percent, u"###0"),
                    shared.refunit);
        out.endLine();
    }
    out.endLine();
}

} // namespace quenby
