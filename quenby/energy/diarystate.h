// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

namespace quenby {

/// The seven activity classes of the diary, indexed 1..7 (0 unused).
inline constexpr int activityClasses = 7;
template<typename T> using PerActivityClass = std::array<T, activityClasses + 1>;

/// The activity diary: whole hours and minutes of each class (they add up to 24 h), and the
/// energy of each class and of the day, rounded to whole numbers as they are shown. The
/// times outlive the window; the main window's load sets their defaults once per run.
struct ActivityDiary {
    PerActivityClass<int> acthours {};
    PerActivityClass<int> actmins {};
    PerActivityClass<double> actenergy {};
    double totalenergy = 0;
    // The basal energy per minute, from the BMR the diary was given, unrounded.
    double bmrperminute = 0;
    // The physical activity level, rounded to two decimals as it is shown; none when the
    // rounded BMR is 0.
    std::optional<double> pal;
};

} // namespace quenby
