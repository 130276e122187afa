// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quenby {

/// The unit the energy study shows its energies in.
enum class EnergyUnit { kJ, kcal };

/// The text after an energy value, a blank on each side: " kJ " or " kcal ".
QString unitText(EnergyUnit unit);

} // namespace quenby
