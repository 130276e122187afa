// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QFont>

namespace common {

/// The programs' ordinary sans-serif font.
QFont sansFont(double pointSize = 8.25);

/// The bold sans-serif font of the labels and pictures that stand out.
QFont boldFont(double pointSize = 8.25);

/// The italic sans-serif font.
QFont italicFont(double pointSize = 8.25);

/// A fixed-pitch font: Liberation Mono where it is installed, else the system's fixed font.
QFont fixedFont(double pointSize = 10);

/// The arrow that a character code of the old symbol font drew (231 left, 232 right,
/// 233 up, 234 down, 235 up-left, 236 up-right, 237 down-left, 238 down-right);
/// a blank for other codes.
QChar symbolArrow(int code);

} // namespace common
