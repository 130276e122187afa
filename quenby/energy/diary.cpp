#include "diary.h"

#include "activityclasses.h"

#include "common/text/numberformat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace quenby {

int classMinutes(const Shared &shared, int k)
{
    return 60 * shared.acthours[std::size_t(k)] + shared.actmins[std::size_t(k)];
}

QString timeText(int hours, int minutes)
{
    return QString::number(hours) + u" h : "_s + QString::number(minutes) + u" min"_s;
}

double roundedBmr(double perDay)
{
    const double magnitude = std::fabs(perDay);
    // Below a tenth, 15 digits never reach a half.
    if (!std::isfinite(perDay) || magnitude < 0.1)
        return 0;
    // The 15 significant digits as an integer, with `fraction` of them after the point.
    const int exponent = int(std::floor(std::log10(magnitude)));
    const int fraction = 14 - exponent;
    if (fraction <= 0)
        return perDay;
    const auto digits = std::llround(magnitude * std::pow(10.0, fraction));
    long long unit = 1;
    for (int i = 0; i < fraction; ++i)
        unit *= 10;
    const long long whole = digits / unit + (2 * (digits % unit) >= unit ? 1 : 0);
    return perDay < 0 ? -double(whole) : double(whole);
}

void takeDiaryBmr(Shared &shared)
{
    const double perDay = shared.bmr.toNumber();
    shared.bmrperminute = perDay / minutesInADay;
    shared.bmr = roundedBmr(perDay);
}

QString bmrText(const Shared &shared)
{
    return common::formatMask(shared.bmr.toNumber(), u"##,##0");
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
        shared.actenergy[std::size_t(k)] = common::formatMask(energy, u"##,##0");
        total += energy;
    }
    shared.totalenergy = common::formatMask(total, u"####,##0");
    const double bmr = shared.bmr.toNumber();
    shared.pal = bmr == 0 ? u"-"_s : common::formatMask(total / bmr, u"##.#0");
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
