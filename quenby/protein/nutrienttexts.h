// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quenby::nutrientsources {

/// What the window tells of a nutrient: the first text (its roles and its deficiency) and
/// the second (toxicity or advice), which some nutrients have not.
struct NutrientTexts {
    QStringList first;
    QStringList second;
};

/// The texts of the nutrient of that column of the food table (col::vitamina); empty for
/// any other column.
NutrientTexts nutrientTexts(int column);

} // namespace quenby::nutrientsources
