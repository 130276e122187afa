// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "columns.h"
#include "referenceset.h"

#include "common/text/nutrientlimits.h"

#include <QString>

#include <array>
#include <span>

namespace tellarin {

/// The unit of a column: of its value per 100 g in the food table and of its portion values.
enum class Unit : unsigned char { Kcal, Kj, Gram, Milligram, Microgram, PercentOfEnergy, PercentOfFat };

/// How the portion value of a column comes from its value per 100 g.
enum class Rounding : unsigned char { Whole, Tenths, Copied };

/// Which values a screen or a saved summary shows; the others are not available there.
enum class Shown : unsigned char { Always, AtLeastZero, AboveZero };

/// Whether a value is one that is shown.
bool isShown(Shown shown, double value);

/// What a line shows in place of a value that it does not show.
enum class Otherwise : unsigned char { DashAtTab, DashAfterLabel, BlankLine };

/// What the program knows of one column of the food table from kcal to vitaminc: what the
/// food file holds there, how a portion is rounded, its reference values, and how the
/// listing, the saved summary and the export show it. Which of them show it at all, and in
/// what order, each of those says for itself.
struct Nutrient {
    int column = 0;
    /// Its word in the messages of the food load.
    const char16_t *word = u"";
    Unit unit = Unit::Gram;
    Rounding rounding = Rounding::Whole;
    /// Computed by the food load rather than read from the food file.
    bool derived = false;
    /// 0: the set has no value for it.
    double dailyValue = 0;
    double euRda = 0;

    /// On the listing and in the saved summary, after an indent when it is a part of the
    /// nutrient above it.
    const char16_t *label = u"";
    bool part = false;
    Shown listed = Shown::AboveZero;
    Otherwise listedOtherwise = Otherwise::DashAtTab;
    Shown saved = Shown::AboveZero;
    Otherwise savedOtherwise = Otherwise::DashAtTab;
    /// Ends the saved line when it prints no percentage.
    const char16_t *savedEnding = u"";

    /// The export's heading and, below it, its unit after this many blanks; units, when
    /// given, is written there in place of the unit.
    const char16_t *header = u"";
    int unitsIndent = 0;
    const char16_t *units = nullptr;
};

/// The columns that the analysis listing and the saved summary show, in the order both
/// show them; each view puts its own spacer lines between them.
inline constexpr std::array listingOrder {
    col::kcal,         col::kj,        col::protein,  col::fat,        col::satfat,      col::monofat,   col::polyfat,
    col::carbohydrate, col::sugars,    col::fibre,    col::alcohol,    col::cholesterol, col::calcium,   col::iron,
    col::magnesium,    col::potassium, col::sodium,   col::zinc,       col::manganese,   col::selenium,  col::vitamina,
    col::retinol,      col::carotene,  col::vitamine, col::vitamink,   col::vitaminb1,   col::vitaminb2, col::niacin,
    col::pantothenate, col::vitaminb6, col::folate,   col::vitaminb12, col::vitaminc,
};

/// Every column from kcal to vitaminc, in the order of the columns.
std::span<const Nutrient> nutrients();

/// The row of a column from kcal to vitaminc.
const Nutrient &nutrientOf(int column);

/// A unit as the screens, the summaries and the export write it.
QString unitText(Unit unit);

/// The unit that bounds a value per 100 g in the food file: a share of energy or fat is
/// held to the bound of grams.
common::NutrientUnit boundsUnit(Unit unit);

/// The nutrient's value in a set of reference values; 0 when the set has none.
double referenceValue(const Nutrient &nutrient, ReferenceSet set);

} // namespace tellarin
