// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/value.h"
#include "common/text/valuetable.h"

#include <functional>

namespace quenby {

/// One of the two foods of the protein quality study.
struct ChosenFood {
    int no = 0;
    common::Value name;
    common::Value serving;
    // Per serving.
    common::Value protein;
    common::Value score;
    // The amino acid column of the lowest ratio.
    int limit = 0;
};

/// The protein quality study: the score table (rows 0..4, columns 0..11) and the two foods
/// chosen with their mixture. They outlive the window. The scores are rounded to two
/// decimals and the mixture's protein to a tenth, as they are shown.
struct ProteinQuality {
    common::ValueTable scoretable {5, 12};
    ChosenFood food1;
    ChosenFood food2;
    common::Value mixscore;
    int mixlimit = 0;
    common::Value mixprotein;
};

/// The nitrogen balance experiment beside its table: the requirement (g protein per day),
/// the highest daily balance, the growth allowance and the deficit to repay (mmol N) and
/// the week's intake.
struct NitrogenBalance {
    double proteinreq = 0;
    int balancecap = 0;
    double growthallowance = 0;
    double ndeficit = 0;
    int proteinintake = 0;
    // Gives the seed of each new experiment; unset, the clock seeds it.
    std::function<unsigned()> randomseed;
};

} // namespace quenby
