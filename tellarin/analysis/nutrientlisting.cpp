#include "nutrientlisting.h"

namespace tellarin::listing {

namespace {

enum class Shown { Always, AtLeastZero, AboveZero };
// What a line shows when its value fails the test.
enum class Otherwise { DashAtTab, DashAfterLabel, BlankLine };

struct Line {
    const char16_t *label = u"";
    int column = 0; // 0: a blank line
    const char16_t *unit = u"";
    Shown shown = Shown::Always;
    Otherwise otherwise = Otherwise::DashAtTab;
    bool dailyValue = false;
    bool euRda = false;
};

constexpr int valueTab = 20;

// Vitamin K is held in µg: its Daily Value of 80 is 80 µg.
const Line lines[39] = {
    {u"energy", col::kcal, u"kcal"},
    {u"", col::kj, u"kJ"},
    {},
    {u"protein", col::protein, u"g", Shown::AtLeastZero, Otherwise::DashAfterLabel, true},
    {},
    {u"fat", col::fat, u"g", Shown::AtLeastZero, Otherwise::DashAtTab, true},
    {u"  saturated", col::satfat, u"g", Shown::AtLeastZero, Otherwise::DashAtTab, true},
    {u"  mono-unsaturated", col::monofat, u"g", Shown::AtLeastZero},
    {u"  polyunsaturated", col::polyfat, u"g", Shown::AtLeastZero},
    {},
    {u"carbohydrate", col::carbohydrate, u"g", Shown::AtLeastZero, Otherwise::BlankLine, true},
    {u"  sugars", col::sugars, u"g", Shown::AboveZero},
    {},
    {u"dietary fibre", col::fibre, u"g", Shown::AtLeastZero, Otherwise::DashAtTab, true},
    {u"alcohol", col::alcohol, u"g", Shown::AtLeastZero},
    {u"cholesterol", col::cholesterol, u"mg", Shown::AtLeastZero, Otherwise::DashAtTab, true},
    {},
    {u"calcium", col::calcium, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"iron", col::iron, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"magnesium", col::magnesium, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"potassium", col::potassium, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true},
    {u"sodium", col::sodium, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true},
    {u"zinc", col::zinc, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"manganese", col::manganese, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true},
    {u"selenium", col::selenium, u"\u00b5g", Shown::AboveZero, Otherwise::DashAtTab, true},
    {},
    {u"vitamin A", col::vitamina, u"\u00b5g", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"  retinol", col::retinol, u"\u00b5g", Shown::AboveZero},
    {u"  carotene", col::carotene, u"\u00b5g", Shown::AboveZero},
    {u"vitamin E", col::vitamine, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"vitamin K", col::vitamink, u"\u00b5g", Shown::AboveZero, Otherwise::DashAtTab, true},
    {u"vitamin B1", col::vitaminb1, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"vitamin B2", col::vitaminb2, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"niacin", col::niacin, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"pantothenate", col::pantothenate, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"vitamin B6", col::vitaminb6, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"folate", col::folate, u"\u00b5g", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"vitamin B12", col::vitaminb12, u"\u00b5g", Shown::AboveZero, Otherwise::DashAtTab, true, true},
    {u"vitamin C", col::vitaminc, u"mg", Shown::AboveZero, Otherwise::DashAtTab, true, true},
};

bool passes(Shown shown, double value)
{
    switch (shown) {
    case Shown::Always:
        return true;
    case Shown::AtLeastZero:
        return value >= 0;
    case Shown::AboveZero:
        return value > 0;
    }
    return true;
}

} // namespace

const std::array<int, 33> &columns()
{
    static const std::array<int, 33> all = [] {
        std::array<int, 33> result {};
        std::size_t n = 0;
        for (const Line &line : lines)
            if (line.column != 0)
                result[n++] = line.column;
        return result;
    }();
    return all;
}

void write(common::TextOutput &out, const ColumnValues &values)
{
    for (const Line &line : lines) {
        if (line.column == 0) {
            out.endLine();
            continue;
        }
        const common::Value &value = values[std::size_t(line.column)];
        const QString label = QString::fromUtf16(line.label);
        if (passes(line.shown, value.toNumber())) {
            out.line(label, common::Tab {valueTab}, value, QString::fromUtf16(line.unit));
            continue;
        }
        switch (line.otherwise) {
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
                        Reference reference, const PercentTexts &texts)
{
    out.line(texts.heading);
    for (std::size_t n = 1; n < std::size(lines); ++n) {
        const Line &line = lines[n];
        const bool marked = reference == Reference::DailyValue ? line.dailyValue : line.euRda;
        if (!marked) {
            out.endLine();
            continue;
        }
        const auto column = std::size_t(line.column);
        if (values[column].toNumber() > 0)
            out.line(percentages[column], texts.suffix);
        else
            out.line(u" -");
    }
}

} // namespace tellarin::listing
