// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/shared.h"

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

/// Energy shares at 17, 37, 16 and 29 kJ per gram, each rounded down to 0.1 %.
/// A missing value (-1) enters the total as it stands.
EnergyShares energyShares(double protein, double fat, double carbohydrate, double alcohol);

/// The shares of the three fatty acids in their sum (or of saturates in total fat when
/// the others are missing), each rounded down to 0.1 %.
FattyAcidShares fattyAcidShares(double fat, double satfat, double monofat, double polyfat);

/// kcal x 4.186, rounded down.
double kilojoules(double kcal);

/// Reads the food file into foodtab: 42 fields a record, ended by the food number -999.
/// Sets foodcount and leaves the last record read, with foodno -999, in the read buffer.
/// Throws common::DataFileError on the first record that cannot be loaded: a food number
/// out of range, a numeric field that holds a text, a serving or nutrient value that no
/// food can have (common/text/nutrientlimits.h), or a file that ends too soon.
void loadFoodFile(common::FieldReader &file, Shared &shared);

} // namespace tellarin
