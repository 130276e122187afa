// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/referenceset.h"
#include "tellarin/shared.h"

#include "common/text/textoutput.h"

#include <QString>

#include <vector>

namespace tellarin {

/// The listing of energy and the nutrients that the analysis of a food and the summary of
/// a meal print, with the two percentage columns that stand level beside it.
namespace listing {

/// The number of lines of the listing, and of each percentage column beside it.
inline constexpr int lineCount = 39;

/// The listing's values (energy in kcal and kJ and the nutrients), by column.
const std::vector<int> &columns();

/// Prints the lines of the listing: labels at the left, values at tab column 20.
void write(common::TextOutput &out, const ColumnValues &values);

/// The heading of a percentage column and the text after each percentage.
struct PercentTexts {
    QString heading;
    QString suffix;
};

/// Prints a percentage column as long as the listing: its heading on line 1, then on
/// each line of a nutrient with that reference value its percentage (only when the value
/// is above 0, else " -"), every other line blank.
void writePercentColumn(common::TextOutput &out, const ColumnValues &values, const ColumnValues &percentages,
                        ReferenceSet reference, const PercentTexts &texts);

} // namespace listing

} // namespace tellarin
