// SPDX-License-Identifier: GPL-3.0-or-later
#include "nutrientlisting.h"

#include "tellarin/nutrients.h"

#include <array>

using namespace Qt::StringLiterals;

namespace tellarin::listing {

namespace {

constexpr int valueTab = 20;

// The columns of the 39 lines in order; 0 is a blank line.
constexpr std::array<int, lineCount> layout {
    col::kcal,
    col::kj,
    0,
    col::protein,
    0,
    col::fat,
    col::satfat,
    col::monofat,
    col::polyfat,
    0,
    col::carbohydrate,
    col::sugars,
    0,
    col::fibre,
    col::alcohol,
    col::cholesterol,
    0,
    col::calcium,
    col::iron,
    col::magnesium,
    col::potassium,
    col::sodium,
    col::zinc,
    col::manganese,
    col::selenium,
    0,
    col::vitamina,
    col::retinol,
    col::carotene,
    col::vitamine,
    col::vitamink,
    col::vitaminb1,
    col::vitaminb2,
    col::niacin,
    col::pantothenate,
    col::vitaminb6,
    col::folate,
    col::vitaminb12,
    col::vitaminc,
};

QString labelOf(const Nutrient &nutrient)
{
    const QString label = QString::fromUtf16(nutrient.label);
    return nutrient.part ? u"  "_s + label : label;
}

} // namespace

const std::vector<int> &columns()
{
    static const std::vector<int> all = [] {
        std::vector<int> result;
        for (int column : layout)
            if (column != 0)
                result.push_back(column);
        return result;
    }();
    return all;
}

void write(common::TextOutput &out, const ColumnValues &values)
{
    for (int column : layout) {
        if (column == 0) {
            out.endLine();
            continue;
        }
        const Nutrient &nutrient = nutrientOf(column);
        const common::Value &value = values[std::size_t(column)];
        const QString label = labelOf(nutrient);
        if (isShown(nutrient.listed, value.toNumber())) {
            out.line(label, common::Tab {valueTab}, value, unitText(nutrient.unit));
            continue;
        }
        switch (nutrient.listedOtherwise) {
        case Otherwise::DashAtTab:
            out.line(label, common::Tab {valueTab}, u" -");
            break;
        case Otherwise::DashAfterLabel:
            out.line(label, u" -");
            break;
        case Otherwise::BlankLine:
            out.endLine();
            break;
        }
    }
}

void writePercentColumn(common::TextOutput &out, const ColumnValues &values, const ColumnValues &percentages,
                        ReferenceSet reference, const PercentTexts &texts)
{
    out.line(texts.heading);
    for (std::size_t n = 1; n < layout.size(); ++n) {
        const int column = layout[n];
        if (column == 0 || referenceValue(nutrientOf(column), reference) <= 0) {
            out.endLine();
            continue;
        }
        const auto c = std::size_t(column);
        if (values[c].toNumber() > 0)
            out.line(percentages[c], texts.suffix);
        else
            out.line(u" -");
    }
}

} // namespace tellarin::listing
