// SPDX-License-Identifier: GPL-3.0-or-later
#include "nutrients.h"

#include "common/text/numberformat.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

using common::NutrientUnit;
// Shorthands for the table's unit and export columns, so that each row fits on one line.
constexpr NutrientUnit g = NutrientUnit::Gram;
constexpr NutrientUnit mg = NutrientUnit::Milligram;
constexpr NutrientUnit ug = NutrientUnit::Microgram;
constexpr Exported shown = Exported::asShown;
constexpr Exported orMinusOne = Exported::missingAsMinusOne;
// Stands for true in a row's portionFloored field; rows that pass false are not floored.
constexpr bool floored = true;

// clang-format off
constexpr Nutrient table[] = {
    // column, word, unit, label, export name, exported, floored, portion mask, shown mask, refint column
    {col::kcal, "kcal", NutrientUnit::Kcal, u"energy", u"kcal", shown, floored, u"#####0", u"#####0", 0},
    {col::kj, "kj", NutrientUnit::Kj, u"energy", u"kj", shown, floored, u"#####0", u"#######0", 0},
    {col::protein, "protein", g, u"protein", u"prot", orMinusOne, false, u"###0.0", u"###0.0", 0},
    {col::carbohydrate, "carbohydrate", g, u"carbohydrate", u"carbo", orMinusOne, false, u"###0.0", u"###0.0", 0},
    {col::sugars, "sugars", g, u"sugars", u"sugars", orMinusOne, false, u"###0.0", u"###0.0", 0},
    {col::starch, "starch", g, u"starch", u"starch", orMinusOne, false, u"###0.0", u"###0.0", 0},
    {col::fat, "fat", g, u"fat", u"fat", orMinusOne, false, u"###0.0", u"###0.0", 0},
    {col::satfat, "satfat", g, u"saturated", u"sat", Exported::fatShare, false, nullptr, nullptr, 0},
    {col::monofat, "monofat", g, u"mono-unsaturated", u"mono", Exported::fatShare, false, nullptr, nullptr, 0},
    {col::polyfat, "polyfat", g, u"polyunsaturated", u"poly", Exported::fatShare, false, nullptr, nullptr, 0},
    // Alcohol above 0 shows without a leading zero.
    {col::alcohol, "alcohol", g, u"alcohol", u"alcohol", shown, false, u"###0.0", u"####.0", 0},
    {col::fibre, "fibre", g, u"dietary fibre", u"fibre", orMinusOne, false, u"###0.0", u"###0.0", 0},
    {col::nsp, "nsp", g, u"non-starch polysaccharide", u"nsp", orMinusOne, false, u"###0.0", u"###0.0", 0},
    {col::cholesterol, "cholesterol", mg, u"cholesterol", u"cholest", orMinusOne, false, u"###0", u"###0", 0},
    {col::vitamina, "vitamina", ug, u"vitamin A", u"vit A", orMinusOne, false, u"######0", u"######0", refcol::vitamina},
    {col::carotene, "carotene", ug, u"carotene", u"carotene", orMinusOne, floored, u"######0", u"######0", 0},
    {col::vitamind, "vitamind", ug, u"vitamin D", u"vit D", orMinusOne, false, u"###0.0", u"###0.0", refcol::vitamind},
    {col::vitamine, "vitamine", mg, u"vitamin E", u"vit E", orMinusOne, false, u"###0.0", u"###0.0", refcol::vitamine},
    {col::vitaminb1, "vitaminb1", mg, u"vitamin B1", u"vit B1", orMinusOne, false, u"###0.#0", u"###0.#0", refcol::vitaminb1},
    {col::vitaminb2, "vitaminb2", mg, u"vitamin B2", u"vit B2", orMinusOne, false, u"###0.#0", u"###0.#0", refcol::vitaminb2},
    {col::niacin, "niacin", mg, u"niacin", u"niacin", orMinusOne, false, u"###0.0", u"###0", refcol::niacin},
    {col::vitaminb6, "vitaminb6", mg, u"vitamin B6", u"vit B6", orMinusOne, false, u"###0.#0", u"###0.0", refcol::vitaminb6},
    {col::folate, "folate", ug, u"folate", u"folate", orMinusOne, false, u"###0.0", u"###0", refcol::folate},
    {col::vitaminc, "vitaminc", mg, u"vitamin C", u"vit C", orMinusOne, false, u"###0.0", u"###0", refcol::vitaminc},
    {col::sodium, "sodium", mg, u"sodium", u"na", orMinusOne, false, u"###0", u"###0", refcol::sodium},
    {col::calcium, "calcium", mg, u"calcium", u"ca", orMinusOne, false, u"###0", u"###0", refcol::calcium},
    {col::iron, "iron", mg, u"iron", u"fe", orMinusOne, false, u"###0.0", u"###0.0", refcol::iron},
    {col::iodine, "iodine", ug, u"iodine", u"I", orMinusOne, false, u"###0", u"###0", refcol::iodine},
};
// clang-format on

constexpr int firstNutrient = col::kcal;
// col::count is one past the last nutrient column, so with the table's 28 rows the assertion below
// holds only when col::count - col::kcal is 28.
constexpr int nutrientColumns = col::count - firstNutrient;
// A column added to col between kcal and count without a row here, or a row added without a
// column, fails the build.
static_assert(std::size(table) == nutrientColumns, "one row for each nutrient column");

// The row of each column, checked once: every nutrient column has exactly one.
constexpr std::array<const Nutrient *, nutrientColumns> rowsByColumn()
{
    // The entries start as null pointers, so any column that no row names stays null and the
    // assertion below catches it. Because there are as many rows as columns, a duplicated column
    // leaves some other entry null, so duplicates fail the build too. A row whose column is out of
    // range would index past the array, which is not allowed in a constant expression.
    std::array<const Nutrient *, nutrientColumns> rows {};
    for (const Nutrient &n : table)
        rows[std::size_t(n.column - firstNutrient)] = &n;
    return rows;
}
// Built once at compile time; nutrientAt looks rows up here by offset instead of searching the
// table.
constexpr auto byColumn = rowsByColumn();
static_assert(std::none_of(byColumn.begin(), byColumn.end(), [](const Nutrient *n) { return n == nullptr; }),
              "every nutrient column has a row");

} // namespace

// The span views the static table, so it stays valid for the whole run; rows come in the table's
// order, which is the export order.
std::span<const Nutrient> nutrients()
{
    return table;
}

// Looks the row up by offset from col::kcal. A column before kcal gives a negative offset that
// wraps to a huge size_t. at() then throws std::out_of_range, as it does for col::count or
// anything past it.
const Nutrient &nutrientAt(int column)
{
    return *byColumn.at(std::size_t(column - firstNutrient));
}

// Counts the characters after the point: "###0.#0" gives 2, "####.0" gives 1, and "###0" with no
// point gives 0.
int placesOf(const char16_t *mask)
{
    const QStringView text(mask);
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

QString unitAfterAmount(int column)
{
    // Puts one blank before the unit's name for the column's nutrient; the column must be one that
    // nutrientAt accepts.
    return u' ' + common::unitName(nutrientAt(column).unit);
}

bool keepsPortionForm(int column, double number)
{
    // !(number > 0) is also true for NaN, so alcohol of 0, of less than 0 or of no number keeps
    // its portion form.
    return column == col::alcohol && !(number > 0);
}

QString shownValue(int column, const common::Value &value)
{
    // An empty value shows as an empty string, before any conversion to a number or any mask.
    if (value.isEmpty())
        return {};
    const Nutrient &n = nutrientAt(column);
    const double number = value.toNumber();
    // Alcohol of 0 or less takes its portion mask "###0.0" instead of "####.0", so it keeps its
    // leading zero. Every other nutrient always takes its shown mask.
    const char16_t *mask = keepsPortionForm(n.column, number) ? n.portionMask : n.shownMask;
    // Only the three fat shares have no shown mask; they show the value's own printed form,
    // unrounded.
    if (!mask)
        return value.printed();
    return common::formatMask(number, QStringView(mask));
}

} // namespace quenby
