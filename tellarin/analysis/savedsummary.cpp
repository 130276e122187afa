#include "savedsummary.h"

#include "mealtables.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

enum class Test { AtLeastZero, AboveZero };

struct Row {
    const char16_t *label;
    int column = 0; // 0: a spacer line holding only its label
    Test test = Test::AboveZero;
    const char16_t *unit = u"";
    bool dailyValue = false;
    bool euRda = false;
    const char16_t *ending = u""; // ends the line when no percentage is printed
};

constexpr int valueTab = 30;
constexpr int dailyValueTab = 50;
constexpr int euRdaTab = 65;
constexpr int ruleLength = 80;

// Vitamin K is held in µg: its Daily Value of 80 is 80 µg.
const Row rows[] = {
    {u"protein", col::protein, Test::AtLeastZero, u"g", true},
    {u" "},
    {u"fat", col::fat, Test::AtLeastZero, u"g", true, false, u" "},
    {u"...saturated", col::satfat, Test::AtLeastZero, u"g", true, false, u" "},
    {u"...mono-unsaturated", col::monofat, Test::AtLeastZero, u"g"},
    {u"...polyunsaturated", col::polyfat, Test::AtLeastZero, u"g"},
    {u" "},
    {u"carbohydrate", col::carbohydrate, Test::AboveZero, u"g", true, false, u" "},
    {u"...sugars", col::sugars, Test::AboveZero, u"g"},
    {u"dietary fibre", col::fibre, Test::AtLeastZero, u"g", true, false, u" "},
    {u" "},
    {u"alcohol", col::alcohol, Test::AboveZero, u"g"},
    {u"cholesterol", col::cholesterol, Test::AboveZero, u"mg", true, false, u" "},
    {u" "},
    {u"calcium", col::calcium, Test::AboveZero, u"mg", true, true},
    {u"iron", col::iron, Test::AboveZero, u"mg", true, true},
    {u"magnesium", col::magnesium, Test::AboveZero, u"mg", true, true},
    {u"potassium", col::potassium, Test::AboveZero, u"mg", true},
    {u"sodium", col::sodium, Test::AboveZero, u"mg", true},
    {u"zinc", col::zinc, Test::AboveZero, u"mg", true, true},
    {u"manganese", col::manganese, Test::AboveZero, u"mg", true},
    {u"selenium", col::selenium, Test::AboveZero, u"\u00b5g", true},
    {u""},
    {u"vitamin A", col::vitamina, Test::AboveZero, u"\u00b5g", true, true, u" "},
    {u"...retinol", col::retinol, Test::AboveZero, u"\u00b5g"},
    {u"...carotene", col::carotene, Test::AboveZero, u"\u00b5g"},
    {u"vitamin E", col::vitamine, Test::AboveZero, u"mg", true, true},
    {u"vitamin K", col::vitamink, Test::AboveZero, u"\u00b5g", true},
    {u"vitamin B1", col::vitaminb1, Test::AboveZero, u"mg", true, true},
    {u"vitamin B2", col::vitaminb2, Test::AboveZero, u"mg", true, true},
    {u"niacin", col::niacin, Test::AboveZero, u"mg", true, true},
    {u"pantothenate", col::pantothenate, Test::AboveZero, u"mg", true, true},
    {u"vitamin B6", col::vitaminb6, Test::AboveZero, u"mg", true, true},
    {u"folate", col::folate, Test::AboveZero, u"\u00b5g", true, true},
    {u"vitamin B12", col::vitaminb12, Test::AboveZero, u"\u00b5g", true, true},
    {u"vitamin C", col::vitaminc, Test::AboveZero, u"mg", true, true},
};

void writeNutrientLine(common::TextOutput &file, const Row &row, const SummaryContent &summary)
{
    const auto column = std::size_t(row.column);
    const common::Value &total = summary.totals[column];
    const double value = total.toNumber();
    file.print(QString::fromUtf16(row.label));
    const bool passes = row.test == Test::AtLeastZero ? value >= 0 : value > 0;
    if (passes)
        file.put(common::Tab {valueTab}, total, QString::fromUtf16(row.unit));
    else if (row.column == col::protein)
        file.print(u" -"_s);
    else
        file.put(common::Tab {valueTab}, u" -");

    if ((row.dailyValue || row.euRda) && value > 0) {
        if (row.dailyValue)
            file.put(common::Tab {dailyValueTab}, summary.pcdv[column], u"%DV");
        if (row.euRda)
            file.put(common::Tab {euRdaTab}, summary.pcrda[column], u"%RDA");
    } else {
        file.print(QString::fromUtf16(row.ending));
    }
    file.endLine();
}

} // namespace

SummaryContent shownSummary(const Shared &shared)
{
    const int meal = std::clamp(shared.mealno, 0, 4);
    return {shared.mealno, shared.summarycount, shared.mealtab[std::size_t(meal)],
            shared.nutval, shared.pcdv,         shared.pcrda};
}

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
    file.line(u"energy", common::Tab {valueTab}, summary.totals[col::kcal], u"kcal", u" = ", summary.totals[col::kj],
              u"kJ");
    file.endLine();

    for (const Row &row : rows) {
        if (row.column == 0)
            file.line(QString::fromUtf16(row.label));
        else
            writeNutrientLine(file, row, summary);
    }

    file.endLine();
    file.line(common::rule(ruleLength));
    file.line(u"newpage");
}

} // namespace tellarin
