// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace common {

/// The shortest decimal form with at most 15 significant digits, never in exponent form,
/// with a zero before the point ("0.5", "-14.3", "418").
QString shortestDecimal(double number);

/// A number printed as a number: a blank or a minus sign, the shortest decimal form, a blank.
QString printedNumber(double number);

/// Formats a number with a display mask such as "##0.0", "###0.#0", "####.0" or "##,##0".
/// The number is rounded half away from zero to the mask's decimal places; a "0" always
/// shows a digit, a "#" only where the number has one; "," groups thousands. No blanks.
QString formatMask(double number, QStringView mask);

/// The number rounded as formatMask rounds it to that many decimal places, so that a mask
/// of as many places shows the rounded number as it shows the number.
double roundedTo(double number, int places);

/// Rounds towards minus infinity.
double intFloor(double number);

/// A whole number written with leading zeros to the given width ("0007").
QString zeroPadded(long long number, int width);

} // namespace common
