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

/// The body mass index as display text, "#0.0"; a dash when the height is 0.
QString bmiText(double weightKg, int heightCm);

/// The whole kilograms of a BMI at a height, rounded down: (height / 100)² × BMI.
int weightAtBmi(int heightCm, int bmi);

} // namespace quenby
