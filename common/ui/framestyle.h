// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace common {

/// The platform's style, with the frames of group boxes drawn by hand where the style is
/// Fusion. Fusion draws each frame from an image file, and its first use makes Qt's image
/// reader load every image format plugin to probe that file: a cost that the first window
/// of a program pays before it is on the screen. The frame drawn here is Qt 6.4's, pixel
/// for pixel, on every version of Qt, and costs neither a file nor a plugin.
class FrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    /// Wraps the given style (owning it), or the platform's default style.
    explicit FrameStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace common
