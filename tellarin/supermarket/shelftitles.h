// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tellarin {

/// The title of a shelf: the shelf window heads its list with it, and the aisles' buttons
/// show it unless aisles.cpp gives one a caption of its own. Empty for a code without a title.
QString shelfTitle(int shelfCode);

} // namespace tellarin
