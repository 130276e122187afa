// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/columnvalues.h"
#include "tellarin/referenceset.h"

#include "common/text/textoutput.h"

#include <QString>

#include <span>

namespace tellarin {

/// The listing of energy and the nutrients that the analysis of a food and the summary of
/// a meal print, with the two percentage columns that stand level beside it.
namespace listing {

/// The number of lines of the listing, and of each percentage column beside it.
inline constexpr int lineCount = 39;

/// The listing's values (energy in kcal and kJ and the nutrients), by column.
std::span<const int> columns();

/// Prints the lines of the listing: labels at the left, values at tab column 20.
void write(common::TextOutput &out, const ColumnValues &values);

/// The heading of a percentage column and the text after each percentage.
struct PercentTexts {
    QString heading;
    QString suffix;
};

/// What a screen writes before a set's words: in the heading, before what the
/// percentages are of; after each percentage, before the set's short form.
struct PercentLeads {
    QString heading;
    QString suffix;
};

/// The texts of a set's percentage column, its words after the screen's leads.
PercentTexts percentTexts(ReferenceSet set, const PercentLeads &leads);

/// Prints a percentage column as long as the listing: its heading on line 1, then on
/// each line of a nutrient with that reference value its percentage (only when the value
/// is above 0, else " -"), every other line blank.
void writePercentColumn(common::TextOutput &out, const ColumnValues &values, const ColumnValues &percentages,
                        ReferenceSet reference, const PercentTexts &texts);

} // namespace listing

} // namespace tellarin
