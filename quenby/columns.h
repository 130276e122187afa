// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The columns of the food table, shared by the meal totals and the working values, and the
// columns of the reference intakes.
namespace quenby::col {

inline constexpr int number = 1;
inline constexpr int shelf1 = 2;
inline constexpr int shelf2 = 3;
inline constexpr int shelf3 = 4;
inline constexpr int name = 5;
inline constexpr int servingtext = 6;
inline constexpr int unit = 7;
inline constexpr int avgserving = 8;
// Column 9 is stored from the file; no window reads it.
inline constexpr int kcal = 10;
inline constexpr int kj = 11;
inline constexpr int protein = 12;
inline constexpr int carbohydrate = 13;
inline constexpr int starch = 14;
inline constexpr int sugars = 15;
inline constexpr int fat = 16;
inline constexpr int satfat = 17;
inline constexpr int monofat = 18;
inline constexpr int polyfat = 19;
inline constexpr int cholesterol = 20;
inline constexpr int fibre = 21;
inline constexpr int nsp = 22;
inline constexpr int vitamina = 23;
inline constexpr int carotene = 24;
inline constexpr int vitamind = 25;
inline constexpr int vitamine = 26;
inline constexpr int vitaminb1 = 27;
inline constexpr int vitaminb2 = 28;
inline constexpr int niacin = 29;
inline constexpr int vitaminb6 = 30;
inline constexpr int folate = 31;
inline constexpr int vitaminc = 32;
inline constexpr int sodium = 33;
inline constexpr int calcium = 34;
inline constexpr int iron = 35;
inline constexpr int iodine = 36;
inline constexpr int alcohol = 37;

/// Columns 0..37.
inline constexpr int count = 38;

/// The meal totals count their foods in column 1.
inline constexpr int nfoods = 1;

} // namespace quenby::col

// The columns of the reference intakes: one per nutrient that has a reference.
namespace quenby::refcol {

inline constexpr int protein = 1;
inline constexpr int vitamina = 2;
inline constexpr int vitamind = 3;
inline constexpr int vitamine = 4;
inline constexpr int vitaminb1 = 5;
inline constexpr int vitaminb2 = 6;
inline constexpr int niacin = 7;
inline constexpr int vitaminb6 = 8;
inline constexpr int folate = 9;
inline constexpr int vitaminc = 10;
inline constexpr int sodium = 11;
inline constexpr int calcium = 12;
inline constexpr int iron = 13;
inline constexpr int iodine = 14;

/// Columns 0..14.
inline constexpr int count = 15;

} // namespace quenby::refcol

namespace quenby {

/// The population groups of a block of reference intakes: rows 1..19.
inline constexpr int populationGroups = 19;
/// The row of the food-labelling reference.
inline constexpr int labelgroup = 19;

} // namespace quenby
