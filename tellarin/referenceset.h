// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace tellarin {

/// The reference values that the analyses compare with, as the user chose them at start.
enum class ReferenceSet : unsigned char { EuRda, DailyValues };

/// Every set, in the order the start-up window offers them and the printout explains them.
inline constexpr std::array<ReferenceSet, 2> referenceSets {ReferenceSet::DailyValues, ReferenceSet::EuRda};

/// The words that name a set. The screens and the saved summary put them after their
/// own lead ("% of " on one screen, "%of " on another), which stays as each was written.
struct ReferenceSetWords {
    /// As the start-up window offers it.
    QString name;
    /// What a percentage is a percentage of, in a column's heading.
    QString percentOf;
    /// The short form after each percentage.
    QString abbreviation;
    /// What the printout says the short form stands for.
    QString meaning;
};

const ReferenceSetWords &referenceSetWords(ReferenceSet set);

} // namespace tellarin
