// SPDX-License-Identifier: GPL-3.0-or-later
#include "energyunit.h"

namespace quenby {

using namespace Qt::StringLiterals;

QString unitText(EnergyUnit unit)
{
    // Only kcal gets " kcal "; kJ, and any other value, gets " kJ ".
    return unit == EnergyUnit::kcal ? u" kcal "_s : u" kJ "_s;
}

} // namespace quenby
