// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace common {

/// Whether the control lies wholly beyond the edges of the frame or box it stands in, where
/// no one can see it.
bool liesOutsideItsFrame(const QWidget &control);

/// Hides every control below the root that lies outside its frame and keeps the keyboard
/// from it: what cannot be seen cannot be chosen.
void withdrawControlsOutsideTheirFrames(QWidget *root);

} // namespace common
