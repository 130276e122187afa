// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace common {

class PictureBox;

/// A picture box that shows the drawing of the subject, placed in twips, and that a screen
/// reader names by what the drawing shows.
PictureBox *makeArtworkBox(QWidget *parent, const QString &name, const QString &subject, int left, int top, int width,
                           int height);

} // namespace common
