// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary.h"

#include "activityclasses.h"

#include "common/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace quenby {

int classMinutes(const ActivityDiary &diary, int k)
{
    return 60 * diary.acthours[std::size_t(k)] + diary.actmins[std::size_t(k)];
}

QString timeText(int hours, int minutes)
{
    return QString::number(hours) + u" h : "_s + QString::number(minutes) + u" min"_s;
}

void takeDiaryBmr(PersonRecord &person, ActivityDiary &diary)
{
    // bmrperminute must be taken before bmr is rounded. Swapping the two lines would base every
    // class energy on the rounded BMR.
    diary.bmrperminute = person.bmr / minutesInADay;
    person.bmr = common::roundedTo(person.bmr, 0);
}

QString bmrText(double bmr)
{
    return common::formatMask(bmr, u"##,##0");
}

QString energyText(double energy)
{
    return common::formatMask(energy, u"##,##0");
}

QString palText(std::optional<double> pal)
{
    return pal ? common::formatMask(*pal, u"##.#0") : u"-"_s;
}

double classEnergy(const ActivityDiary &diary, int k)
{
    // PAR × basal energy per minute × minutes. For example, a PAR of 1.5 at 5 per minute over 120
    // minutes gives 900.
    return activityClass(k).par * diary.bmrperminute * classMinutes(diary, k);
}

void updateDiaryResults(ActivityDiary &diary, double bmr)
{
    // The total adds the unrounded energies, so it can differ from the sum of the rounded
    // actenergy values.
    double total = 0;
    for (int k = 1; k <= activityClasses; ++k) {
        const double energy = classEnergy(diary, k);
        diary.actenergy[std::size_t(k)] = common::roundedTo(energy, 0);
        total += energy;
    }
    diary.totalenergy = common::roundedTo(total, 0);
    // The unrounded total over the rounded BMR. For example, 10,000 / 6,500 = 1.538… gives 1.54.
    diary.pal = bmr == 0 ? std::nullopt : std::optional<double>(common::roundedTo(total / bmr, 2));
}

TimeEntry enterActivityTime(ActivityDiary &diary, int k, int hours, int minutes)
{
    const int entry = 60 * hours + minutes;
    if (entry > minutesInADay)
        return TimeEntry::LongerThanADay;
    // The new entry is added to the other classes from 2 to 7; class 1 is left out because it
    // takes whatever remains.
    int classesTwoToSeven = entry;
    for (int j = 2; j <= activityClasses; ++j)
        if (j != k)
            classesTwoToSeven += classMinutes(diary, j);
    if (classesTwoToSeven > minutesInADay)
        return TimeEntry::ClassesOverADay;

    diary.acthours[std::size_t(k)] = hours;
    diary.actmins[std::size_t(k)] = minutes;
    // Class 1 takes the rest of the day. For example, if classes 2 to 7 total 900 minutes, 540
    // remain, giving 9 h 0 min.
    const int rest = minutesInADay - classesTwoToSeven;
    diary.acthours[1] = rest / 60;
    diary.actmins[1] = rest - 60 * diary.acthours[1];
    return TimeEntry::Accepted;
}

} // namespace quenby
