// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace common {

/// Colour n (0 to 15) of the standard 16-colour palette; other numbers give black.
QColor paletteColor(int n);

} // namespace common
