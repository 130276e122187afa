// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "columns.h"

#include "common/text/nutrientlimits.h"
#include "common/text/value.h"

#include <QString>

#include <span>

// What the program knows of each nutrient column of the food table, in one place: the
// data load, the analyses, the sections and the export read it here.
namespace quenby {

/// How the export row gives a nutrient.
enum class Exported {
    asShown, // as the analysis shows it
    missingAsMinusOne, // as shown, or -1 when it is missing (below 0)
    fatShare, // its share of the total fat, to tenths, or -1
};

struct Nutrient {
    /// Its column of the food table, from col::kcal on.
    int column;
    /// Names its field in a message about a composition file.
    const char *word;
    /// The unit of its values, in the files and wherever it is shown.
    common::NutrientUnit unit;
    /// Names it in the analyses.
    const char16_t *label;
    /// Names its field in the heading of the export file.
    const char16_t *exportName;
    Exported exported;
    /// A portion of it is rounded down to whole units before its mask.
    bool portionFloored;
    /// The mask a portion of it is rounded to; nullptr: the portion stays unrounded.
    const char16_t *portionMask;
    /// The mask the analyses show it with, rounded to it before a meal takes it; nullptr:
    /// not shown, kept as it is.
    const char16_t *shownMask;
    /// Its column of refint when its percentage of a reference intake is shown, else 0.
    int refColumn;
};

/// The nutrients, one for each column from col::kcal on, in the order of the export row.
std::span<const Nutrient> nutrients();

/// The nutrient of a food table column from col::kcal on.
const Nutrient &nutrientAt(int column);

/// The number of decimal places of a display mask.
int placesOf(const char16_t *mask);

/// The unit as it follows an amount: " g", " mg", " µg".
QString unitAfterAmount(int column);

/// Alcohol of none is not rounded as the analyses show a value: it keeps the form its
/// portion has.
bool keepsPortionForm(int column, double number);

/// A working value as the analyses show it, with its mask; alcohol of none shows with its
/// portion's mask, an empty value as nothing.
QString shownValue(int column, const common::Value &value);

} // namespace quenby
