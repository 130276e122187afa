// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tellarin {

/// Where the walk through the supermarket stands: the aisle window last entered and the
/// shelf chosen there, which the shelf window lists.
struct SupermarketWalk {
    QString aislename;
    qint16 shelfcode = 0;
};

} // namespace tellarin
