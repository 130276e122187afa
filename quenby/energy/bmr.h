#pragma once

#include <QString>

namespace quenby {

using Qt::StringLiterals::operator""_s;

/// kJ in a kcal.
inline constexpr double kjPerKcal = 4.186;

/// The basal metabolic rate in MJ per day, unrounded: a × weight + b × height in metres + c,
/// with the coefficients of the person's sex ("man" and "boy" male, "woman" and "girl"
/// female) and age band (under 3, 3-9, 10-17, 18-29, 30-59, 60 and over).
double calcbmr(const QString &persontype, int age, double weightKg, double heightCm);

/// The energy texts that follow energy values, a blank on each side.
namespace energyunits {
inline const QString kJ = u" kJ "_s;
inline const QString kcal = u" kcal "_s;
} // namespace energyunits

/// A daily energy in MJ in the given unit (energyunits::kJ or energyunits::kcal).
double fromMegajoules(double mj, const QString &energyunit);

} // namespace quenby
