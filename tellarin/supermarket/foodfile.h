// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "currentfood.h"
#include "foodtable.h"

#include "tellarin/columnvalues.h"

#include "common/text/fieldreader.h"

namespace tellarin {

/// Percentages of energy from protein, fat, carbohydrate and alcohol.
struct EnergyShares {
    double protein = 0;
    double fat = 0;
    double carbohydrate = 0;
    double alcohol = 0;
};

/// Saturated, mono- and polyunsaturated fatty acids as percentages; -1 is not available.
struct FattyAcidShares {
    double saturated = -1;
    double mono = -1;
    double poly = -1;
};

/// The energy of a gram of each, in kJ, by which the food load shares out a food's energy.
inline constexpr double kjPerGramProtein = 17;
inline constexpr double kjPerGramFat = 37;
inline constexpr double kjPerGramCarbohydrate = 16;
inline constexpr double kjPerGramAlcohol = 29;
/// The kJ of a kcal.
inline constexpr double kjPerKcal = 4.186;

/// Energy shares at the kJ per gram above, each rounded down to 0.1 %.
/// A missing value (-1) enters the total as it stands.
EnergyShares energyShares(double protein, double fat, double carbohydrate, double alcohol);

/// The shares of the three fatty acids in their sum (or of saturates in total fat when
/// the others are missing), each rounded down to 0.1 %.
FattyAcidShares fattyAcidShares(double fat, double satfat, double monofat, double polyfat);

/// kcal in kJ, rounded down.
double kilojoules(double kcal);

/// Reads the food file into foodtab: 42 fields a record, ended by the food number -999.
/// Sets foodcount and leaves the last record read, with foodno -999, in the read buffer:
/// the current food and the working values nutval.
/// A numeric field is stored as a number, a quoted one too.
/// Throws common::DataFileError on the first record that cannot be loaded: a food number
/// out of range, a numeric field that holds a text (a number with a comma among them), a
/// serving or nutrient value that no food can have (common/text/nutrientlimits.h), a record
/// whose line holds more fields than a record has, or a file that ends too soon; and at once
/// on a file whose fields are separated by semicolons or tabs.
void loadFoodFile(common::FieldReader &file, FoodTable &foods, CurrentFood &current, ColumnValues &nutval);

} // namespace tellarin
