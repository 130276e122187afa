// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

#include <initializer_list>

class QApplication;

namespace common {

/// The palette the windows were drawn for: that of a plain desktop, written out for every
/// role of the active, inactive and disabled groups, so that a desktop theme, a dark one
/// above all, changes none of it.
QPalette lightPalette();

/// Makes the light palette the application's, and that of every kind of widget that a
/// desktop theme may give a palette of its own. A program does this after the theme has
/// given its palette, once the application exists.
void useLightPalette();

/// Gives the roles the light palette's colours in each group: for the text on a ground that
/// a window paints itself, so that no later palette change puts light text on it.
void takeLightColours(QPalette &palette, std::initializer_list<QPalette::ColorRole> roles);

} // namespace common
