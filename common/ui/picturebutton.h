// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "look.h"

#include <QString>

class QPushButton;
class QWidget;

namespace common {

class PictureBox;

/// A button with a picture of its subject centred above it.
struct PictureButton {
    QPushButton *button;
    PictureBox *picture;
};

/// Places the picture (named "picture_" + control) with its top at `top` and the button
/// below it; left, top, widths and heights are in twips.
PictureButton makePictureButton(QWidget *parent, const QString &control, const QString &caption, const QString &subject,
                                int left, int top, int buttonWidth, int pictureHeight,
                                int buttonHeight = common::buttonHeight);

} // namespace common
