// SPDX-License-Identifier: GPL-3.0-or-later
#include "imperial.h"

namespace quenby {

namespace {

// Whole-number division rounded down, for negative numbers too.
int floorDivide(long long numerator, long long denominator)
{
    long long quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0)))
        --quotient;
    return int(quotient);
}

} // namespace

// The conversions are worked in whole numbers: in floating point 33 / 2.2 falls just short
// of 15, and rounding down would then lose a kilogram.

int centimetresFromFeet(int feet, int inches)
{
    return floorDivide(254LL * (12LL * feet + inches), 100);
}

int kilogramsFromPounds(int pounds)
{
    return floorDivide(10LL * pounds, 22);
}

int kilogramsFromStones(int stones, int pounds)
{
    return kilogramsFromPounds(pounds + 14 * stones);
}

} // namespace quenby
