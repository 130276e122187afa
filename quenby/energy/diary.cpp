// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary.h"

#include "activityclasses.h"

#include "common/text/numberformat.h"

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

void takeDiaryBmr(Shared &shared)
{
    const double perDay = shared.bmr.toNumber();
    shared.bmrperminute = perDay / minutesInADay;
    shared.bmr = common::roundedTo(perDay, 0);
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
        shared.actenergy[std::size_t(k)] = common::roundedTo(energy, 0);
        total += energy;
    }
    shared.totalenergy = common::roundedTo(total, 0);
    const double bmr = shared.bmr.toNumber();
    shared.pal = bmr == 0 ? common::Value() : common::Value(common::roundedTo(total / bmr, 2));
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
