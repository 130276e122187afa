// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quenby {

/// The energy of a gram of each source of energy, in kJ.
inline constexpr double proteinKjPerGram = 17;
inline constexpr double carbohydrateKjPerGram = 16;
inline constexpr double fatKjPerGram = 37;
inline constexpr double alcoholKjPerGram = 29;

/// kJ in a kcal.
inline constexpr double kjPerKcal = 4.186;

} // namespace quenby
