// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace common {

/// The unit in which a data file gives a nutrient per 100 g (or 100 ml) of food.
enum class NutrientUnit : unsigned char { Kcal, Kj, Gram, Milligram, Microgram };

/// The unit's symbol: "kcal", "kJ", "g", "mg", "µg".
QString unitName(NutrientUnit unit);

/// The most that 100 g or 100 ml of any food can hold of a nutrient in this unit.
double largestPer100g(NutrientUnit unit);

/// The largest serving, in its food's own unit: 100 kg or 100 l.
inline constexpr double largestServing = 100e3;

/// What is wrong with a nutrient value per 100 g (or 100 ml), worded to follow the
/// description of its field in a message, before what the file holds there; nothing when a
/// food can hold it.
std::optional<QString> nutrientProblem(double value, NutrientUnit unit);

/// What is wrong with the amount of a serving, worded as above; nothing when it is one.
std::optional<QString> servingProblem(double value);

} // namespace common
