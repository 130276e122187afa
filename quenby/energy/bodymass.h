// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/value.h"

#include <QString>

#include <optional>

namespace quenby {

/// The body mass index expected at an age, whole numbers.
struct BmiBounds {
    int lower;
    int upper;
};

/// The BMI range expected at the age (from 4 years); nothing for younger children.
std::optional<BmiBounds> bmirange(int age);

/// The body mass index, weight / (height in m)², unrounded; none when the height is 0.
std::optional<double> bodyMassIndex(double weightKg, int heightCm);

/// The body mass index as it is shown and saved, "#0.0"; a dash when there is none.
QString bmiText(std::optional<double> bmi);

/// The whole kilograms of a BMI at a height, rounded down: (height / 100)² × BMI.
int weightAtBmi(int heightCm, int bmi);

} // namespace quenby
