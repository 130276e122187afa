// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace quenby {

/// A population group as the meal analysis offers it: its option, the row of refint it
/// chooses, and the words that name the comparison.
struct PopulationGroup {
    const char16_t *control;
    const char16_t *caption;
    int refgroup;
    const char16_t *label;
    // Place in the frame of group options: column 0..2 of the sexes, 3 for the last three.
    int column;
    int row;
};

/// The 19 population groups in the order of their rows of refint; the last is the
/// food-labelling reference.
const std::array<PopulationGroup, 19> &populationGroupOptions();

/// Names the comparison with row refgroup of refint: the food-labelling group's own label
/// for that group, which the meal analysis compares with until another is chosen, else
/// grouplabel.
QString comparisonText(int refgroup, const QString &grouplabel);

} // namespace quenby
