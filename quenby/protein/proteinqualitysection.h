// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include <QStringList>

namespace quenby {

/// The protein section of the protein quality study: the code line, 20 lines (the two
/// foods and their mixture with servings, protein and scores, then each amino acid as a
/// percentage of the requirement) and the blank tail. A food not chosen prints its empty
/// values; a name too long for its column is cut there, so that each line stays one line.
QStringList proteinQualitySection(const Shared &shared);

} // namespace quenby
