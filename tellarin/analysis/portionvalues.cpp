// SPDX-License-Identifier: GPL-3.0-or-later
#include "portionvalues.h"

#include "tellarin/nutrients.h"

#include "common/text/numberformat.h"

namespace tellarin {

namespace {

// The value per 100 g as a number. An empty cell counts as 0; a text that is no number
// cannot be scaled and is taken as not available.
double per100g(const common::Value &cell)
{
    if (cell.isEmpty())
        return 0;
    return cell.numeric().value_or(-1);
}

} // namespace

ColumnValues portionValues(const common::ValueTable &foodtab, int row, double amount)
{
    ColumnValues portion;
    if (!foodtab.contains(row, 0))
        return portion;
    for (const Nutrient &nutrient : nutrients()) {
        const common::Value &cell = foodtab.at(row, nutrient.column);
        common::Value &value = portion[std::size_t(nutrient.column)];
        switch (nutrient.rounding) {
        case Rounding::Copied:
            value = cell;
            break;
        case Rounding::Whole:
            value = common::intFloor(amount * per100g(cell) / 100);
            break;
        case Rounding::Tenths:
            value = common::intFloor(amount * per100g(cell) / 10) / 10;
            break;
        }
    }
    return portion;
}

double percentageOf(double portion, double reference)
{
    return common::intFloor(portion / reference * 1000) / 10;
}

ColumnValues percentagesOf(const ColumnValues &values, const ColumnValues &reference)
{
    ColumnValues result;
    for (std::size_t column = 0; column < reference.size(); ++column)
        if (!reference[column].isEmpty())
            result[column] = percentageOf(values[column].toNumber(), reference[column].toNumber());
    return result;
}

} // namespace tellarin
