// SPDX-License-Identifier: GPL-3.0-or-later
#include "nutrientlimits.h"

#include <cmath>

namespace common {

using namespace Qt::StringLiterals;

namespace {

// "should lie between -150 and 150 g, as ..."; nothing when the value lies within (a NaN
// never does). Negative values stand for a value not known and are held to the same size.
std::optional<QString> outside(double value, double largest, const QString &unit, const QString &why)
{
    if (std::abs(value) <= largest)
        return std::nullopt;
    return u"should lie between -%1 and %1%2, as %3"_s.arg(QString::number(largest, 'f', 0),
                                                           unit.isEmpty() ? QString() : u' ' + unit, why);
}

} // namespace

QString unitName(NutrientUnit unit)
{
    switch (unit) {
    case NutrientUnit::Kcal:
        return u"kcal"_s;
    case NutrientUnit::Kj:
        return u"kJ"_s;
    case NutrientUnit::Gram:
        return u"g"_s;
    case NutrientUnit::Milligram:
        return u"mg"_s;
    case NutrientUnit::Microgram:
        return u"\u00b5g"_s;
    }
    return {};
}

double largestPer100g(NutrientUnit unit)
{
    // No food holds more of a nutrient than its own weight, and 100 ml of the densest foods
    // (syrups, honey) weighs under 150 g; no food gives more energy than fat, at about
    // 9 kcal (37 kJ) a gram.
    switch (unit) {
    case NutrientUnit::Kcal:
        return 1000;
    case NutrientUnit::Kj:
        return 4200;
    case NutrientUnit::Gram:
        return 150;
    case NutrientUnit::Milligram:
        return 150e3;
    case NutrientUnit::Microgram:
        return 150e6;
    }
    return 0;
}

std::optional<QString> nutrientProblem(double value, NutrientUnit unit)
{
    return outside(value, largestPer100g(unit), unitName(unit), u"no food holds more in 100 g or 100 ml"_s);
}

std::optional<QString> servingProblem(double value)
{
    return outside(value, largestServing, {}, u"no serving is larger than 100 kg or 100 l"_s);
}

} // namespace common
