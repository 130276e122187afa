#include "portionvalues.h"

#include "common/text/numberformat.h"

namespace tellarin {

namespace {

enum class Rounding { Whole, Tenths, Copied };

Rounding roundingOf(int column)
{
    switch (column) {
    case col::pcenprot:
    case col::pcenfat:
    case col::pcsat:
    case col::pcmono:
    case col::pcpoly:
    case col::pcencarb:
    case col::pcenalc:
        return Rounding::Copied;
    case col::protein:
    case col::fat:
    case col::satfat:
    case col::monofat:
    case col::polyfat:
    case col::carbohydrate:
    case col::fibre:
    case col::sugars:
    case col::alcohol:
    case col::iron:
    case col::zinc:
    case col::copper:
    case col::manganese:
    case col::vitaminb1:
    case col::vitaminb2:
    case col::vitaminb6:
    case col::vitaminb12:
        return Rounding::Tenths;
    default:
        // Phosphorus too: whole mg, like the other major minerals.
        return Rounding::Whole;
    }
}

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
    for (int column = col::kcal; column <= col::vitaminc; ++column) {
        const common::Value &cell = foodtab.at(row, column);
        common::Value &value = portion[std::size_t(column)];
        switch (roundingOf(column)) {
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
