#include "diary.h"

#include "activityclasses.h"

#include "common/text/numberformat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

long long powerOfTen(int exponent)
{
    long long power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// A number rounded to the decimal places as a display mask rounds it, half away from
// zero from the number to 15 significant digits, so that what is computed on is what is
// shown.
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

} // namespace

int classMinutes(const Shared &shared, int k)
{
    return 60 * shared.acthours[std::size_t(k)] + shared.actmins[std::size_t(k)];
}

QString timeText(int hours, int minutes)
{
    return QString::number(hours) + u" h : "_s + QString::number(minutes) + u" min"_s;
}

void takeDiaryBmr(Shared &shared)
{
    const double perDay = shared.bmr.toNumber();
    shared.bmrperminute = perDay / minutesInADay;
    shared.bmr = roundedAsShown(perDay, 0);
}

QString bmrText(const Shared &shared)
{
    return common::formatMask(shared.bmr.toNumber(), u"##,##0");
}

QString energyText(double energy)
{
    return common::formatMask(energy, u"##,##0");
}

QString palText(const Shared &shared)
{
    return shared.pal.isEmpty() ? u"-"_s : common::formatMask(shared.pal.toNumber(), u"##.#0");
}

double classEnergy(const Shared &shared, int k)
{
    return activityClass(k).par * shared.bmrperminute.toNumber() * classMinutes(shared, k);
}

void updateDiaryResults(Shared &shared)
{
    double total = 0;
    for (int k = 1; k <= activityClasses; ++k) {
        const double energy = classEnergy(shared, k);
        shared.actenergy[std::size_t(k)] = roundedAsShown(energy, 0);
        total += energy;
    }
    shared.totalenergy = roundedAsShown(total, 0);
    const double bmr = shared.bmr.toNumber();
    shared.pal = bmr == 0 ? common::Value() : common::Value(roundedAsShown(total / bmr, 2));
}

TimeEntry enterActivityTime(Shared &shared, int k, int hours, int minutes)
{
    const int entry = 60 * hours + minutes;
    if (entry > minutesInADay)
        return TimeEntry::LongerThanADay;
    int classesTwoToSeven = entry;
    for (int j = 2; j <= activityClasses; ++j)
        if (j != k)
            classesTwoToSeven += classMinutes(shared, j);
    if (classesTwoToSeven > minutesInADay)
        return TimeEntry::ClassesOverADay;

    shared.acthours[std::size_t(k)] = hours;
    shared.actmins[std::size_t(k)] = minutes;
    const int rest = minutesInADay - classesTwoToSeven;
    shared.acthours[1] = rest / 60;
    shared.actmins[1] = rest - 60 * shared.acthours[1];
    return TimeEntry::Accepted;
}

} // namespace quenby
