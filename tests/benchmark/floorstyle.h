// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace benchmark {

/// The platform's style, with a group box's frame drawn as a ring of painted rectangles. Fusion
/// draws that frame from an image file, and its first use loads every image format plugin
/// to read the file, a cost the programs do not pay: their style draws the frame itself. The
/// floor paints a frame all the same, and costs what showing the texts costs.
class FloorStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace benchmark
