// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include <optional>
#include <vector>

// The working values of a food portion or a meal and the values derived from them: the
// shares of energy, the fatty acids rescaled to the total fat and the percentages of the
// reference intake.
namespace quenby {

/// A nutrient with a reference intake: its column in the food table and in refint.
struct ReferenceColumn {
    int column;
    int refColumn;
};

/// The nutrients whose percentage of a reference intake is shown, in the order of the
/// export row.
const std::vector<ReferenceColumn> &referenceColumns();

/// The portion of food row `foodno` in `amount` of its unit: each value per 100 g scaled by
/// amount / 100 and rounded to its portion mask, as a number; the three fatty acids stay
/// unrounded. A row without a record gives zeros.
ColumnValues portionValues(const common::ValueTable &foodtab, int foodno, double amount);

/// The energy from protein, carbohydrate, fat and alcohol, in kJ.
double energySum(const ColumnValues &values);

/// Fills pcenprot, pcencarb, pcenfat, sumfa, the three fat shares and pcref of the values
/// from their nutval, against row refgroup of refint. Shares of energy are 0 when the
/// energy sum is not positive; fat shares are -1 when the fatty acids do not add up to more
/// than 0; a percentage is -1 when its reference is not above 0.
void derivenutval(WorkingValues &values, const common::ValueTable &refint, int refgroup);

/// Rounds the working values to the masks the analyses show them with: niacin, folate and
/// vitamin C to whole units, vitamin B6 to tenths, and so on. The fatty acids stay as they
/// are, and so does alcohol of none.
void roundAsShown(ColumnValues &values);

/// A share of energy or of the fat, the salt or the units of alcohol rounded as shown: to
/// tenths.
double roundedToTenths(double number);
/// The same as the analyses show it ("0.5", "12.0").
QString shownTenths(double number);

/// The units of alcohol in the values' alcohol, to tenths; none when there is no alcohol.
std::optional<double> alcoholUnits(const ColumnValues &nutval);
/// The salt that the values' sodium makes, in g to tenths.
double saltOf(const ColumnValues &nutval);

/// The portion of the current food (foodno, foodamount) analysed against the
/// food-labelling reference, leaving the working values as the food analysis shows them.
/// alcunits keeps its value when the food has no alcohol.
void analyseFood(Shared &shared);

/// The meal `mealno` of mealtot (a meal, or totalToDate) analysed against row
/// refgroup of refint: the working values take the totals, the derived values are made
/// from them, and then the totals are rounded for the screen. refunit names the reference.
void analyseMeal(Shared &shared);

/// " % RDA" for the food-labelling group, else the unit of refset's reference intakes.
QString referenceUnit(int refgroup, ReferenceSet refset);

} // namespace quenby
