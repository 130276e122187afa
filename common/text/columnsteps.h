// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

namespace common {

/// The tab column that right-aligns a number by its count of digits: the first column
/// serves numbers below 10, the next below 100, then below 1000 and so on, and the last
/// one every larger number. Negative numbers take the first.
inline int steppedColumn(double number, std::initializer_list<int> columns)
{
    double below = 10;
    const int *column = columns.begin();
    for (; column + 1 != columns.end(); ++column, below *= 10)
        if (number < below)
            return *column;
    return *column;
}

} // namespace common
