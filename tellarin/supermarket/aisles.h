// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace tellarin {

/// A shelf button of an aisle window: its place in the grid (column 1..3, row 1..6), its
/// control name, caption and shelf code, and the subject of the picture above it.
struct ShelfButton {
    int column;
    int row;
    QString control;
    QString caption;
    int shelfCode;
    QString picture;
};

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
