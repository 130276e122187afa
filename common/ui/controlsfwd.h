// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls a window holds as members, declared for the window's header; its source
// includes the headers of those it makes.
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace common {
class ListBox;
class PictureBox;
} // namespace common
