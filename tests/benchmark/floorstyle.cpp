// SPDX-License-Identifier: GPL-3.0-or-later
#include "floorstyle.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

namespace benchmark {

// Only a QGroupBox's PE_FrameGroupBox is drawn here. Any other element, and a group box frame
// asked for by a widget that is not a QGroupBox, goes to the base style.
void FloorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    if (element != PE_FrameGroupBox || !box) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Below the title, wherever the version of Qt puts the option's rectangle.
    const int title = box->title().isEmpty()
        ? 0
        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    // The top edge sits 3 + title + 1 pixels down and 1 pixel in from the left. For example, a
    // title height of 16 puts the frame's top at y=20; an empty title puts it at y=4.
    const QRect frame = box->rect().adjusted(1, 3 + title + 1, 0, 0);
    // Saving and restoring keeps this pen, brush and render hint from leaking into what the style
    // later draws with the same painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor(117, 117, 117, 50));
    painter->setBrush(QColor(0, 0, 0, 3));
    // With a one-pixel pen, drawRect covers one pixel more on the right and bottom, so shrinking
    // by one keeps the outline inside the box.
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace benchmark
