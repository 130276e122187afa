#pragma once

#include <initializer_list>

namespace common {

/// A step of the columns that right-align a number: numbers below `below` start at `column`.
struct ColumnStep {
    double below;
    int column;
};

/// The column of the first step whose bound the number is below; `beyond` past the last.
inline int steppedColumn(double number, std::initializer_list<ColumnStep> steps, int beyond)
{
    for (const ColumnStep &step : steps)
        if (number < step.below)
            return step.column;
    return beyond;
}

} // namespace common
