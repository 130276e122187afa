// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/referenceset.h"

#include <QStringList>

#include <array>

namespace analysisfixture {

using namespace Qt::StringLiterals;

/// What the analysis shows of 150 g of the test food, and the meal summary of meal 2
/// (150 g of the test food and 40 g of the lacking food, whose missing values are left
/// out), worked out by hand from their values per 100 g.
enum class ListingOf { TestFood, MealTwo };

/// One of the 39 lines of the listing and of its percentage columns: the label up to the
/// values' tab column, the value of each case, and its percentages ("-" where the value
/// is not above 0, empty where the line has none). The first line's percentages are the
/// headings of the columns.
struct ExpectedLine {
    QString label;
    std::array<QString, 2> value;
    std::array<QString, 2> dailyValue;
    std::array<QString, 2> euRda;
};

inline const std::array<ExpectedLine, 39> &expectedLines()
{
    static const std::array<ExpectedLine, 39> lines {{
        {u"energy              "_s, {u"375 kcal"_s, u"415 kcal"_s}, {}, {}},
        {u"                    "_s, {u"1569 kJ"_s, u"1736 kJ"_s}, {}, {}},
        {},
        {u"protein             "_s, {u"4.7 g"_s, u"4.7 g"_s}, {u"9.4"_s, u"9.4"_s}, {}},
        {},
        {u"fat                 "_s, {u"15 g"_s, u"15.8 g"_s}, {u"23"_s, u"24.3"_s}, {}},
        {u"  saturated         "_s, {u"6 g"_s, u"6.4 g"_s}, {u"30"_s, u"32"_s}, {}},
        {u"  mono-unsaturated  "_s, {u"4.5 g"_s, u"4.7 g"_s}, {}, {}},
        {u"  polyunsaturated   "_s, {u"1.5 g"_s, u"1.7 g"_s}, {}, {}},
        {},
        {u"carbohydrate        "_s, {u"30 g"_s, u"30 g"_s}, {u"10"_s, u"10"_s}, {}},
        {u"  sugars            "_s, {u"7.5 g"_s, u"7.5 g"_s}, {}, {}},
        {},
        {u"dietary fibre       "_s, {u"3 g"_s, u"3.4 g"_s}, {u"12"_s, u"13.6"_s}, {}},
        {u"alcohol             "_s, {u"0 g"_s, u"0 g"_s}, {}, {}},
        {u"cholesterol         "_s, {u"45 mg"_s, u"45 mg"_s}, {u"15"_s, u"15"_s}, {}},
        {},
        {u"calcium             "_s, {u"180 mg"_s, u"200 mg"_s}, {u"18"_s, u"20"_s}, {u"22.5"_s, u"25"_s}},
        {u"iron                "_s, {u"2.2 mg"_s, u"2.2 mg"_s}, {u"12.2"_s, u"12.2"_s}, {u"15.7"_s, u"15.7"_s}},
        {u"magnesium           "_s, {u"-"_s, u"-"_s}, {u"-"_s, u"-"_s}, {u"-"_s, u"-"_s}},
        {u"potassium           "_s, {u"450 mg"_s, u"450 mg"_s}, {u"12.8"_s, u"12.8"_s}, {}},
        {u"sodium              "_s, {u"1 mg"_s, u"1 mg"_s}, {u"0"_s, u"0"_s}, {}},
        {u"zinc                "_s, {u"-"_s, u"-"_s}, {u"-"_s, u"-"_s}, {u"-"_s, u"-"_s}},
        {u"manganese           "_s, {u"0.3 mg"_s, u"0.3 mg"_s}, {u"15"_s, u"15"_s}, {}},
        {u"selenium            "_s, {u"15 µg"_s, u"15 µg"_s}, {u"21.4"_s, u"21.4"_s}, {}},
        {},
        {u"vitamin A           "_s, {u"150 µg"_s, u"150 µg"_s}, {u"10"_s, u"10"_s}, {u"18.7"_s, u"18.7"_s}},
        {u"  retinol           "_s, {u"90 µg"_s, u"90 µg"_s}, {}, {}},
        {u"  carotene          "_s, {u"-"_s, u"-"_s}, {}, {}},
        {u"vitamin E           "_s, {u"1 mg"_s, u"1 mg"_s}, {u"3.3"_s, u"3.3"_s}, {u"10"_s, u"10"_s}},
        {u"vitamin K           "_s, {u"30 µg"_s, u"30 µg"_s}, {u"37.5"_s, u"37.5"_s}, {}},
        {u"vitamin B1          "_s, {u"0.1 mg"_s, u"0.1 mg"_s}, {u"6.6"_s, u"6.6"_s}, {u"7.1"_s, u"7.1"_s}},
        {u"vitamin B2          "_s, {u"0.3 mg"_s, u"0.3 mg"_s}, {u"17.6"_s, u"17.6"_s}, {u"18.7"_s, u"18.7"_s}},
        {u"niacin              "_s, {u"3 mg"_s, u"3 mg"_s}, {u"15"_s, u"15"_s}, {u"16.6"_s, u"16.6"_s}},
        {u"pantothenate        "_s, {u"-"_s, u"-"_s}, {u"-"_s, u"-"_s}, {u"-"_s, u"-"_s}},
        {u"vitamin B6          "_s, {u"0.1 mg"_s, u"0.1 mg"_s}, {u"5"_s, u"5"_s}, {u"5"_s, u"5"_s}},
        {u"folate              "_s, {u"30 µg"_s, u"30 µg"_s}, {u"7.5"_s, u"7.5"_s}, {u"15"_s, u"15"_s}},
        {u"vitamin B12         "_s, {u"-"_s, u"-"_s}, {u"-"_s, u"-"_s}, {u"-"_s, u"-"_s}},
        {u"vitamin C           "_s, {u"15 mg"_s, u"15 mg"_s}, {u"25"_s, u"25"_s}, {u"25"_s, u"25"_s}},
    }};
    return lines;
}

/// The listing's 39 lines.
inline QStringList expectedListing(ListingOf shown)
{
    QStringList lines;
    for (const ExpectedLine &line : expectedLines())
        lines << line.label + line.value[std::size_t(shown)];
    return lines;
}

/// A percentage column of 39 lines under its heading, each percentage followed by the suffix.
inline QStringList expectedPercentages(ListingOf shown, tellarin::ReferenceSet set, const QString &heading,
                                       const QString &suffix)
{
    QStringList lines {heading};
    for (std::size_t n = 1; n < expectedLines().size(); ++n) {
        const ExpectedLine &line = expectedLines()[n];
        const QString &percentage =
            (set == tellarin::ReferenceSet::DailyValues ? line.dailyValue : line.euRda)[std::size_t(shown)];
        if (percentage.isEmpty())
            lines << QString();
        else if (percentage == u"-")
            lines << u" -"_s;
        else
            lines << u' ' + percentage + suffix;
    }
    return lines;
}

} // namespace analysisfixture
