// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/textoutput.h"

namespace quenby {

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
