#include "shownrounding.h"

#include <cmath>

namespace quenby {

namespace {

long long powerOfTen(int exponent)
{
    long long power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

} // namespace

double roundedAsShown(double number, int places)
{
    const double magnitude = std::fabs(number);
    // Below a tenth of the last place, 15 digits never reach a half of it.
    if (!std::isfinite(number) || magnitude < 0.1 / double(powerOfTen(places)))
        return 0;
    // The 15 significant digits as an integer, with `fraction` of them after the point.
    const int exponent = int(std::floor(std::log10(magnitude)));
    const int fraction = 14 - exponent;
    if (fraction <= places)
        return number;
    const auto digits = std::llround(magnitude * std::pow(10.0, fraction));
    const long long unit = powerOfTen(fraction - places);
    const long long kept = digits / unit + (2 * (digits % unit) >= unit ? 1 : 0);
    const double rounded = double(kept) / double(powerOfTen(places));
    return number < 0 ? -rounded : rounded;
}

} // namespace quenby
