// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/value.h"

namespace tellarin {

/// The food chosen on the shelf window and its amount; the food load reads each record
/// through it, so after the load it holds the last record read.
struct CurrentFood {
    common::Value foodno;
    common::Value foodname;
    common::Value servingdesc;
    common::Value foodamount;
    common::Value servingunit;
};

} // namespace tellarin
