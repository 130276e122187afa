// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/columnvalues.h"

#include "common/text/textoutput.h"
#include "common/text/valuetable.h"

namespace tellarin {

/// What a saved summary lists: the meal, its foods, and the totals and percentages that
/// the meal summary computed.
struct SummaryContent {
    int mealno = 0;
    int summarycount = 0;
    const common::ValueTable &meal;
    const ColumnValues &totals;
    const ColumnValues &pcdv;
    const ColumnValues &pcrda;
};

/// The line that closes each saved summary: the printout starts a new page there.
inline constexpr char16_t newPageLine[] = u"newpage";
/// The line that closes the summaries file for good: the printout stops there.
inline constexpr char16_t finishedLine[] = u"finished";

/// Writes one saved summary: the title, the foods, the energy and nutrient lines with
/// values at column 30 and percentages at columns 50 and 65, closed by newPageLine.
void writeSavedSummary(common::TextOutput &file, const SummaryContent &summary);

} // namespace tellarin
