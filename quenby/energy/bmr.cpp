// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmr.h"

#include <array>

namespace quenby {

namespace {

// One set of coefficients for BMR = a × weight in kg + b × height in metres + c, giving MJ per
// day.
struct Coefficients {
    double a; // per kg
    double b; // per metre
    double c;
};

// A band covers the ages below `below` that no earlier band takes, so the table must stay in
// ascending order of `below`.
struct AgeBand {
    int below; // the first age past the band
    Coefficients male;
    Coefficients female;
};

constexpr std::array<AgeBand, 6> bands {{
    {3, {0.007, 6.349, -2.584}, {0.068, 4.281, -1.73}},
    {10, {0.082, 0.545, 1.736}, {0.071, 0.677, 1.5453}},
    {18, {0.068, 0.574, 2.157}, {0.035, 1.948, 0.837}},
    {30, {0.063, -0.042, 2.953}, {0.057, 1.184, 0.411}},
    {60, {0.048, -0.011, 3.67}, {0.034, 0.006, 3.53}},
    {1000, {0.0565, 0, 2.04}, {0.0439, 0, 2.49}},
}};

// Takes the first band whose bound exceeds the age. For example, age 25 passes the bands ending at
// 3, 10 and 18 and gets the one ending at 30. An age at or past the last bound falls back to the
// last band.
const AgeBand &bandOf(int age)
{
    for (const AgeBand &band : bands)
        if (age < band.below)
            return band;
    return bands.back();
}

} // namespace

double calcbmr(PersonKind persontype, int age, double weightKg, double heightCm)
{
    const double heightM = heightCm / 100;
    const AgeBand &band = bandOf(age);
    // Person kinds whose sex is female take the female coefficients; every other kind takes the
    // male ones.
    const Coefficients &k = sexOf(persontype) == Sex::female ? band.female : band.male;
    return k.a * weightKg + k.b * heightM + k.c;
}

double fromMegajoules(double mj, EnergyUnit unit)
{
    // For kcal, the kJ value (MJ × 1000) is divided by kjPerKcal; any other unit gets the kJ
    // value.
    if (unit == EnergyUnit::kcal)
        return mj * 1000 / kjPerKcal;
    return mj * 1000;
}

} // namespace quenby
