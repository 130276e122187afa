#pragma once

#include "common/text/textoutput.h"

#include <initializer_list>

namespace quenby {

/// The tab column that right-aligns a value: the first column serves values below 10, the
/// next below 100, then below 1000 and so on, the last one every larger value (and every
/// value below 10, negative ones included, takes the first).
inline int bandColumn(double value, std::initializer_list<int> columns)
{
    double limit = 10;
    const int *column = columns.begin();
    for (; column + 1 != columns.end(); ++column, limit *= 10)
        if (value < limit)
            return *column;
    return *column;
}

/// Moves to the column, or, when the line already runs past it, prints one blank instead
/// of going on to a new line: a section of the results file must keep its count of lines
/// whatever its values.
inline void tabWithinLine(common::TextOutput &out, int column)
{
    if (out.currentColumn() > column)
        out.print(QString(u' '));
    else
        out.tab(column);
}

/// Puts the items at the column, on the same line as tabWithinLine() goes there.
template<typename... Items> void putAt(common::TextOutput &out, int column, const Items &...items)
{
    tabWithinLine(out, column);
    out.put(items...);
}

} // namespace quenby
