// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/shelfbutton.h"

#include <QString>

#include <vector>

namespace tellarin {

/// A shelf button of an aisle window, in a grid of columns 1..3 and rows 1..6.
using common::ShelfButton;

/// One aisle window: its name, the aisle text it sets, its heading line, the shortcut
/// button of its own aisle, and its shelf buttons.
struct Aisle {
    QString window;
    QString aislename;
    QString heading;
    QString ownShortcut;
    std::vector<ShelfButton> buttons;
};

/// The ten aisles, in the order of the main aisle's buttons.
const std::vector<Aisle> &aisles();

} // namespace tellarin
