// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "proteinstate.h"

#include "quenby/energy/experimentstate.h"
#include "quenby/energy/personstate.h"

#include <QString>

// The simulated nitrogen balance experiment: up to ten weeks of seven days, each day's
// balance in mmol N from the difference between the protein intake and the requirement.
namespace quenby::nitrogenbalance {

inline constexpr int weeks = 10;
inline constexpr int days = 7;
/// g protein per g nitrogen.
inline constexpr double proteinPerNitrogen = 6.25;
/// g nitrogen per mol.
inline constexpr double nitrogenPerMol = 14;
/// g protein needed per kg of body weight per day.
inline constexpr double requirementPerKg = 0.6;

/// mmol N in the given grams of protein.
double mmolNitrogen(double gramsProtein);

/// The growth allowance factor (g protein per kg per day) by whole years of age; girls
/// and women differ from 10 years. Under 1 year takes the factor of 1 year.
double growthFactor(int age, PersonKind persontype);

/// The growth allowance in mmol N per day.
double growthAllowance(double weight, int age, PersonKind persontype);

/// The highest daily balance for a requirement: 1.2 times the requirement in mmol N, rounded down.
int balanceCap(double proteinreq);

/// The usual intake, g protein per day: twice the requirement, rounded down.
int usualIntake(double proteinreq);

/// The random scatter of a day's balance, a whole number from -10 to 9, from a random
/// number r in [0, 1) taken in single precision.
int scatter(double r);

/// Starts a new experiment from the person record: clears rows 1..10 of expttable, keeps
/// the weight in startweight, sets the deficit and weekintake to 0, weekno to 1,
/// and the requirement, the cap and the growth allowance.
void startExperiment(const PersonRecord &person, ExperimentTables &experiment, NitrogenBalance &nitrogen);

/// Simulates one day of week weekno at proteinintake: changes the weight (never above
/// startweight), the requirement and the deficit, stores the balance in expttable and
/// returns it. r is the day's random number in [0, 1).
int simulateDay(BodyWeight &weight, ExperimentTables &experiment, NitrogenBalance &nitrogen, int day, double r);

/// The column where a week, an intake or a balance of up to three digits starts, so that it
/// ends where a one-digit number starting at onesColumn would; a minus sign stands before it.
int alignedColumn(int onesColumn, double number);

} // namespace quenby::nitrogenbalance
