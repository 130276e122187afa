// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tellarin {

/// The shelf window's own title for a shelf code; empty for a code without a title.
QString shelfTitle(int shelfCode);

} // namespace tellarin
