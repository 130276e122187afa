// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The columns of the food table, shared by the meal tables and the export.
namespace tellarin::col {

// Indices into a food-table row and into ColumnValues. Index 0 and columns 7 and 8 have no name
// here, and count covers 0..50.
inline constexpr int number = 1;
inline constexpr int name = 2;
inline constexpr int shelf = 3;
inline constexpr int servingtext = 4;
inline constexpr int avgserving = 5;
inline constexpr int unit = 6;
// kcal..vitaminc is the nutrient run, 50 - 9 + 1 = 42 columns. printAnalysis copies exactly this
// range, and the nutrient table holds one row per column in it.
inline constexpr int kcal = 9;
inline constexpr int kj = 10;
inline constexpr int protein = 11;
// The pcen columns are shares of energy and the pc columns after polyfat are shares of fat, as the
// nutrient table gives their units.
inline constexpr int pcenprot = 12;
inline constexpr int fat = 13;
inline constexpr int pcenfat = 14;
inline constexpr int satfat = 15;
inline constexpr int monofat = 16;
inline constexpr int polyfat = 17;
inline constexpr int pcsat = 18;
inline constexpr int pcmono = 19;
inline constexpr int pcpoly = 20;
inline constexpr int cholesterol = 21;
inline constexpr int carbohydrate = 22;
inline constexpr int pcencarb = 23;
inline constexpr int fibre = 24;
inline constexpr int sugars = 25;
inline constexpr int alcohol = 26;
inline constexpr int pcenalc = 27;
inline constexpr int calcium = 28;
inline constexpr int iron = 29;
inline constexpr int magnesium = 30;
inline constexpr int phosphorus = 31;
inline constexpr int potassium = 32;
inline constexpr int sodium = 33;
inline constexpr int zinc = 34;
inline constexpr int copper = 35;
inline constexpr int manganese = 36;
inline constexpr int selenium = 37;
inline constexpr int vitamina = 38;
inline constexpr int retinol = 39;
inline constexpr int carotene = 40;
inline constexpr int vitamine = 41;
inline constexpr int vitamink = 42;
inline constexpr int vitaminb1 = 43;
inline constexpr int vitaminb2 = 44;
inline constexpr int niacin = 45;
inline constexpr int pantothenate = 46;
inline constexpr int vitaminb6 = 47;
inline constexpr int folate = 48;
inline constexpr int vitaminb12 = 49;
// The last nutrient column, so col::count is vitaminc + 1.
inline constexpr int vitaminc = 50;

/// Columns 0..50.
inline constexpr int count = 51;

} // namespace tellarin::col
