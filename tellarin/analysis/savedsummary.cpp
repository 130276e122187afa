// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedsummary.h"

#include "mealtables.h"

#include "tellarin/nutrients.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// The text columns where values and the two percentage sets start on a nutrient line.
constexpr int valueTab = 30;
constexpr int dailyValueTab = 50;
constexpr int euRdaTab = 65;
constexpr int ruleLength = 80;

// A spacer line before a nutrient's line, and the text it holds.
struct Spacer {
    int before;
    const char16_t *text;
};

// Each spacer writes a line before its nutrient. The vitamina spacer is empty and the others hold
// one blank; the printout prints both kinds as empty lines, because it checks the trimmed text.
constexpr Spacer spacers[] = {
    {col::fat, u" "}, {col::carbohydrate, u" "}, {col::alcohol, u" "}, {col::calcium, u" "}, {col::vitamina, u""},
};

// Energy in kcal and kJ stands on one line of its own, above the nutrients.
bool isEnergy(int column)
{
    // Skipped in the nutrient loop because writeSavedSummary prints both energy values on one line
    // of their own.
    return column == col::kcal || column == col::kj;
}

// What follows a percentage: its set's short form, straight after the number's blank.
QString percentSuffix(ReferenceSet set)
{
    return u'%' + referenceSetWords(set).abbreviation;
}

void writeNutrientLine(common::TextOutput &file, const Nutrient &nutrient, const SummaryContent &summary)
{
    const auto column = std::size_t(nutrient.column);
    const common::Value &total = summary.totals[column];
    const double value = total.toNumber();
    const QString label = QString::fromUtf16(nutrient.label);
    // Sub-nutrients are prefixed with "..." instead of being indented.
    file.print(nutrient.part ? u"..."_s + label : label);
    // A shown value goes at column 30. Otherwise a dash goes either straight after the label or at
    // column 30, as the nutrient chooses.
    if (isShown(nutrient.saved, value))
        file.put(common::Tab {valueTab}, total, unitText(nutrient.unit));
    else if (nutrient.savedOtherwise == Otherwise::DashAfterLabel)
        file.print(u" -"_s);
    else
        file.put(common::Tab {valueTab}, u" -");

    const bool dailyValue = referenceValue(nutrient, ReferenceSet::DailyValues) > 0;
    const bool euRda = referenceValue(nutrient, ReferenceSet::EuRda) > 0;
    // Percentages appear only when the nutrient has a reference value in at least one set and its
    // total is above 0. Otherwise the nutrient's savedEnding text closes the line.
    if ((dailyValue || euRda) && value > 0) {
        if (dailyValue)
            file.put(common::Tab {dailyValueTab}, summary.pcdv[column], percentSuffix(ReferenceSet::DailyValues));
        if (euRda)
            file.put(common::Tab {euRdaTab}, summary.pcrda[column], percentSuffix(ReferenceSet::EuRda));
    } else {
        file.print(QString::fromUtf16(nutrient.savedEnding));
    }
    file.endLine();
}

} // namespace

void writeSavedSummary(common::TextOutput &file, const SummaryContent &summary)
{
    file.line(u"meal", summary.mealno, u" : ", summary.summarycount, u"foods added");
    file.endLine();

    // The food lines follow the count, but never more than 100 or the table's last row; a negative
    // count lists no foods.
    const int foods = std::clamp(summary.summarycount, 0, std::min(mealCapacity, summary.meal.rows() - 1));
    for (int row = 1; row <= foods; ++row)
        file.line(summary.meal.at(row, col::name), u" ", summary.meal.at(row, col::avgserving),
                  summary.meal.at(row, col::unit));

    file.endLine();
    file.line(common::rule(ruleLength));
    file.endLine();
    // Energy is printed as kcal = kJ on a single line, ahead of the nutrient loop.
    file.line(QString::fromUtf16(nutrientOf(col::kcal).label), common::Tab {valueTab}, summary.totals[col::kcal],
              unitText(Unit::Kcal), u" = ", summary.totals[col::kj], unitText(Unit::Kj));
    file.endLine();

    // Follows listingOrder like the on-screen listing, but places its spacers by its own table.
    for (int column : listingOrder) {
        if (isEnergy(column))
            continue;
        for (const Spacer &spacer : spacers)
            if (spacer.before == column)
                file.line(QString::fromUtf16(spacer.text));
        writeNutrientLine(file, nutrientOf(column), summary);
    }

    file.endLine();
    file.line(common::rule(ruleLength));
    // newPageLine closes the summary; printSavedSummaries starts a new page when it reads it.
    file.line(newPageLine);
}

} // namespace tellarin
