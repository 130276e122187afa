#pragma once

#include <QColor>

namespace common {

/// The colours the windows are painted in, named once for all of them.
namespace colour {
/// Behind the digit pads and the frames of choices.
inline const QColor paleYellow(255, 255, 192);
inline const QColor lightYellow(255, 255, 128);
inline const QColor yellow(255, 255, 0);
inline const QColor peach(255, 224, 192);
inline const QColor cyan(0, 255, 255);
inline const QColor blue(0, 0, 255);
inline const QColor navy(0, 0, 128);
inline const QColor red(255, 0, 0);
inline const QColor maroon(128, 0, 0);
inline const QColor magenta(255, 0, 255);
inline const QColor green(0, 255, 0);
inline const QColor darkGreen(0, 128, 0);
inline const QColor grey(128, 128, 128);
inline const QColor orange(255, 128, 0);
inline const QColor darkPurple(64, 0, 64);
} // namespace colour

/// The height of a command button, in twips.
inline constexpr int buttonHeight = 375;

} // namespace common
