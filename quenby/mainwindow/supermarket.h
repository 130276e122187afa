// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/shelfbutton.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quenby {

/// A shelf button of a section window, in a grid of columns 1..3.
using common::ShelfButton;

/// A button of the navigation frame: the same control name and caption on every section.
struct NavigationButton {
    QString control;
    QString caption;
    QString target;
};

/// One section window of the supermarket.
struct Section {
    QString window;
    QString title;
    QString topBar;
    /// The control names of its navigation frame, top to bottom.
    QStringList navigation;
    std::vector<ShelfButton> shelves;
    /// The subject of the larger picture in its bottom right corner.
    QString picture;
};

/// The nine sections, in the order of their codes.
const std::vector<Section> &sections();

/// The navigation buttons, in the order they stand in a frame.
const std::vector<NavigationButton> &navigationButtons();
const NavigationButton *findNavigationButton(const QString &control);

/// The shelves: 1..57.
inline constexpr int shelfCount = 57;
/// The words that a shelf button puts into shelfname; empty for a code that is no shelf.
QString shelfName(int code);

} // namespace quenby
