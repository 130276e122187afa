// SPDX-License-Identifier: GPL-3.0-or-later
#include "shownvalues.h"

#include "nutrientvalues.h"
#include "tabwithinline.h"

#include "quenby/nutrients.h"

#include "common/text/columnsteps.h"

namespace quenby {

// Indexes the array by the column number directly, so the column must be within 0..col::count - 1.
double numberAt(const ColumnValues &values, int column)
{
    return values[std::size_t(column)].toNumber();
}

QString labelOf(int column)
{
    return QString::fromUtf16(nutrientAt(column).label);
}

QString shownAt(const ColumnValues &values, int column)
{
    return shownValue(column, values[std::size_t(column)]);
}

void putStepped(common::TextOutput &out, Overrun overrun, double number, std::initializer_list<int> columns,
                const QString &text, const QString &unit)
{
    // The column is chosen from the list by the number's digits, so wider numbers start further
    // left and their last digits line up.
    const int column = common::steppedColumn(number, columns);
    // The results file keeps its line count by printing a blank where the screen would move to a
    // new line.
    if (overrun == Overrun::sameLine)
        putAt(out, column, text, unit);
    else
        out.put(common::Tab {column}, text, unit);
}

void putShown(common::TextOutput &out, Overrun overrun, const ColumnValues &values, int column,
              std::initializer_list<int> columns, const QString &unit)
{
    putStepped(out, overrun, numberAt(values, column), columns, shownAt(values, column), unit);
}

void printShareOfEnergy(common::TextOutput &out, const common::Value &share)
{
    // Rounding comes before the column is chosen, so the column fits the digits printed: 9.96
    // shows as 10.0 and takes the place of a two-digit share.
    const double shown = roundedToTenths(share.toNumber());
    if (shown < 0)
        return;
    putAt(out, common::steppedColumn(shown, {27, 26, 25}), shownTenths(shown), u"% of energy");
}

} // namespace quenby
