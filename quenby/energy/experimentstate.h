// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "personstate.h"

#include "common/text/valuetable.h"

namespace quenby {

/// The table of the two experiments, the weight simulation and the nitrogen balance
/// experiment, used by each in turn: whichever window loads last owns it.
struct ExperimentTables {
    // Rows 0..10 (one per week) by columns 0..10.
    common::ValueTable expttable {11, 11};
    int weekno = 0;
    // The latest week's intake: per day in energyunit, whole, in the weight simulation;
    // 0 in the nitrogen balance experiment.
    double weekintake = 0;
    // The weight when the experiment began, in the form it was held in.
    BodyWeight startweight;
};

} // namespace quenby
