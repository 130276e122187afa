// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRectF>
#include <QWidget>

#include <cmath>

namespace common {

/// 15 twips to a pixel at 96 dpi, 20 twips to a point.
inline constexpr double twipsPerPixel = 15.0;
inline constexpr double pixelsPerPoint = 96.0 / 72.0;

inline int twipsToPixels(double twips)
{
    return int(std::lround(twips / twipsPerPixel));
}

inline double pointsToPixels(double points)
{
    return points * pixelsPerPoint;
}

/// A rectangle given in twips as left, top, width and height, in pixels.
inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

/// Places a control at a rectangle given in twips.
inline void placeTwips(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

/// Places a control at a rectangle in twips: left, top, width and height.
inline void placeTwips(QWidget *widget, const QRect &twips)
{
    placeTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace common
