// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedsummary.h"

#include "mealtables.h"

#include "tellarin/nutrients.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

constexpr int valueTab = 30;
constexpr int dailyValueTab = 50;
constexpr int euRdaTab = 65;
constexpr int ruleLength = 80;

// A nutrient's line, or a spacer line that holds only its text.
struct Line {
    int column = 0;
    const char16_t *spacer = u"";
};

constexpr Line gap {0, u" "};
constexpr Line empty {0, u""};

// The lines after the energy line.
constexpr Line layout[] = {
    {col::protein},
    gap,
    {col::fat},
    {col::satfat},
    {col::monofat},
    {col::polyfat},
    gap,
    {col::carbohydrate},
    {col::sugars},
    {col::fibre},
    gap,
    {col::alcohol},
    {col::cholesterol},
    gap,
    {col::calcium},
    {col::iron},
    {col::magnesium},
    {col::potassium},
    {col::sodium},
    {col::zinc},
    {col::manganese},
    {col::selenium},
    empty,
    {col::vitamina},
    {col::retinol},
    {col::carotene},
    {col::vitamine},
    {col::vitamink},
    {col::vitaminb1},
    {col::vitaminb2},
    {col::niacin},
    {col::pantothenate},
    {col::vitaminb6},
    {col::folate},
    {col::vitaminb12},
    {col::vitaminc},
};

void writeNutrientLine(common::TextOutput &file, const Nutrient &nutrient, const SummaryContent &summary)
{
    const auto column = std::size_t(nutrient.column);
    const common::Value &total = summary.totals[column];
    const double value = total.toNumber();
    const QString label = QString::fromUtf16(nutrient.label);
    file.print(nutrient.part ? u"..."_s + label : label);
    if (isShown(nutrient.saved, value))
        file.put(common::Tab {valueTab}, total, unitText(nutrient.unit));
    else if (nutrient.savedOtherwise == Otherwise::DashAfterLabel)
        file.print(u" -"_s);
    else
        file.put(common::Tab {valueTab}, u" -");

    const bool dailyValue = referenceValue(nutrient, ReferenceSet::DailyValues) > 0;
    const bool euRda = referenceValue(nutrient, ReferenceSet::EuRda) > 0;
    if ((dailyValue || euRda) && value > 0) {
        if (dailyValue)
            file.put(common::Tab {dailyValueTab}, summary.pcdv[column], u"%DV");
        if (euRda)
            file.put(common::Tab {euRdaTab}, summary.pcrda[column], u"%RDA");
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

    const int foods = std::clamp(summary.summarycount, 0, std::min(mealCapacity, summary.meal.rows() - 1));
    for (int row = 1; row <= foods; ++row)
        file.line(summary.meal.at(row, col::name), u" ", summary.meal.at(row, col::avgserving),
                  summary.meal.at(row, col::unit));

    file.endLine();
    file.line(common::rule(ruleLength));
    file.endLine();
    file.line(QString::fromUtf16(nutrientOf(col::kcal).label), common::Tab {valueTab}, summary.totals[col::kcal],
              unitText(Unit::Kcal), u" = ", summary.totals[col::kj], unitText(Unit::Kj));
    file.endLine();

    for (const Line &line : layout) {
        if (line.column == 0)
            file.line(QString::fromUtf16(line.spacer));
        else
            writeNutrientLine(file, nutrientOf(line.column), summary);
    }

    file.endLine();
    file.line(common::rule(ruleLength));
    file.line(newPageLine);
}

} // namespace tellarin
