// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include <QStringList>

namespace quenby {

/// The protein section of the nitrogen balance experiment: the code line, 20 lines (the
/// person, then the intake and the seven daily balances of weeks 1 to 10 from expttable)
/// and the blank tail. The weight written is startweight rounded down.
QStringList proteinRequirementSection(const Shared &shared);

} // namespace quenby
