// SPDX-License-Identifier: GPL-3.0-or-later
#include "nutrientlisting.h"

#include "tellarin/nutrients.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace tellarin::listing {

namespace {

// Values start at this tab column on each listing line.
constexpr int valueTab = 20;

// The nutrients that a blank line stands before.
constexpr std::array blankBefore {col::protein, col::fat, col::carbohydrate, col::fibre, col::calcium, col::vitamina};

// The columns of the lines in order; 0 is a blank line.
constexpr std::array<int, lineCount> layout = [] {
    // Walks listingOrder and inserts a 0 (blank line) before each column named in blankBefore.
    std::array<int, lineCount> lines {};
    std::size_t line = 0;
    for (int column : listingOrder) {
        if (std::ranges::find(blankBefore, column) != blankBefore.end())
            lines.at(line++) = 0;
        lines.at(line++) = column;
    }
    // layout is a constexpr variable, so reaching this throw during its constant evaluation stops
    // compilation when lineCount disagrees with the lines written.
    if (line != lines.size())
        throw "lineCount is not the number of lines the listing writes";
    return lines;
}();

QString labelOf(const Nutrient &nutrient)
{
    const QString label = QString::fromUtf16(nutrient.label);
    // Sub-nutrients (part) are indented two spaces under their parent.
    return nutrient.part ? u"  "_s + label : label;
}

} // namespace

std::span<const int> columns()
{
    return listingOrder;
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
        // When a value is not shown, each nutrient chooses its fallback. Even BlankLine still
        // writes a line, so the listing keeps lineCount lines and the columns stay level.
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

PercentTexts percentTexts(ReferenceSet set, const PercentLeads &leads)
{
    const ReferenceSetWords &words = referenceSetWords(set);
    return {leads.heading + words.percentOf, leads.suffix + words.abbreviation};
}

void writePercentColumn(common::TextOutput &out, const ColumnValues &values, const ColumnValues &percentages,
                        ReferenceSet reference, const PercentTexts &texts)
{
    out.line(texts.heading);
    for (std::size_t n = 1; n < layout.size(); ++n) {
        const int column = layout[n];
        // Blank lines, and nutrients without a reference value in this set, get an empty line so
        // the line count still matches.
        if (column == 0 || referenceValue(nutrientOf(column), reference) <= 0) {
            out.endLine();
            continue;
        }
        const auto c = std::size_t(column);
        // A value of 0, or a negative marker for unavailable data, shows a dash instead of a
        // percentage.
        if (values[c].toNumber() > 0)
            out.line(percentages[c], texts.suffix);
        else
            out.line(u" -");
    }
}

} // namespace tellarin::listing
