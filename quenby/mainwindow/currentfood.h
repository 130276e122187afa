// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/value.h"

#include <QString>

namespace quenby {

/// The food on its way to the analysis: chosen on a shelf or by its number, its portion
/// taken by the analysis.
struct CurrentFood {
    common::Value foodno;
    common::Value foodname;
    common::Value foodamount;
    common::Value servingunit;
    // The number composed on the add-by-number window.
    qint16 chosenfood = 0;
    // 1 when the analysis is to open on chosenfood and foodname; the analysis sets it back to 0.
    int numberchosen = 0;
    // The shelf last chosen by a shelf button (1..57) and its words.
    qint16 shelfcode = 0;
    QString shelfname;
};

} // namespace quenby
