// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tellarin {

/// The reference values that the analyses compare with, as the user chose them at start.
enum class ReferenceSet : unsigned char { EuRda, DailyValues };

/// The name of a set as the start-up window offers it.
QString referenceSetName(ReferenceSet set);

} // namespace tellarin
