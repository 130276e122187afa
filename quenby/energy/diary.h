// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "diarystate.h"
#include "personstate.h"

#include <QString>

namespace quenby {

inline constexpr int minutesInADay = 1440;

/// The minutes of activity class k (1..7).
int classMinutes(const ActivityDiary &diary, int k);

/// The time of a class as its label shows it: "24 h : 0 min".
QString timeText(int hours, int minutes);

/// What the diary does with the BMR per day it is given: the basal energy per minute
/// (`bmrperminute`) from it unrounded, then `bmr` rounded to a whole number as it is shown.
void takeDiaryBmr(PersonRecord &person, ActivityDiary &diary);

/// The rounded BMR as the diary and the studies after it show and save it: "##,##0".
QString bmrText(double bmr);

/// An energy of the diary as it is shown and saved: "##,##0".
QString energyText(double energy);

/// The PAL as it is shown and saved: "##.#0", a dash when there is none.
QString palText(std::optional<double> pal);

/// The energy of each class, the total and the PAL from the times, `bmrperminute` and the
/// rounded `bmr`, each rounded as it is shown: `actenergy` and `totalenergy` to whole
/// numbers, `pal` to two decimals (none when the rounded BMR is 0).
void updateDiaryResults(ActivityDiary &diary, double bmr);

/// The energy of class k per day, unrounded.
double classEnergy(const ActivityDiary &diary, int k);

enum class TimeEntry {
    Accepted,
    /// The entry alone is longer than a day; nothing changes.
    LongerThanADay,
    /// Classes 2 to 7 together would be longer than a day; nothing changes.
    ClassesOverADay,
};

/// Enters the time of class k (2..7); class 1 takes the rest of the day.
TimeEntry enterActivityTime(ActivityDiary &diary, int k, int hours, int minutes);

} // namespace quenby
