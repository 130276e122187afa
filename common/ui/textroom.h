// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QLabel;

namespace common {

/// Places the label at its given place and size in twips (left, top, width, height), and
/// lets it grow downward where its text, wrapped at blanks within its width, needs more
/// lines than that height holds.
void placeGrowingDown(QLabel *label, const QRect &twips);

/// Places the label at its given place and size in twips, and widens it to the right, at
/// most to `rightLimit` twips in its parent, where one line of its width cannot hold its
/// text; a text wider still wraps there and the label grows downward.
void placeWidening(QLabel *label, const QRect &twips, int rightLimit);

} // namespace common
