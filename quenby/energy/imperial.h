// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quenby {

/// A height in feet and inches in whole centimetres, rounded down (2.54 cm to the inch).
int centimetresFromFeet(int feet, int inches);

/// A weight in pounds in whole kilograms, rounded down (2.2 pounds to the kilogram).
int kilogramsFromPounds(int pounds);

/// A weight in stones and pounds in whole kilograms, rounded down (14 pounds to the stone).
int kilogramsFromStones(int stones, int pounds);

} // namespace quenby
