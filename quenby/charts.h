// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>

#include <vector>

namespace common {
class PictureBox;
}

namespace quenby {

/// One sector of a pie: its angle in radians and its colour.
struct PieSector {
    double angle;
    QColor color;
};

/// How a pie is drawn beyond its centre, radius, step and sectors.
struct PieStyle {
    /// A sector whose angle is not above 0 is not drawn (its angle still counts).
    bool skipEmptySectors = true;
    /// Each arc is drawn with the lines from the centre to both its ends (none at angle 0).
    bool endLines = false;
    /// After the filling, each drawn sector is outlined in black at the outer radius.
    bool outlineSectors = false;
};

/// The angle of a share in percent: 100 % is a full turn.
double shareAngle(double percent);

/// Draws a pie filled by concentric arcs from radius 1, growing by step while it stays
/// within radius; the sectors run counter-clockwise from angle 0, one after another; a black
/// circle of the outer radius is drawn last. Units are those of the picture.
void drawPie(common::PictureBox &picture, QPointF centre, double radius, double step,
             const std::vector<PieSector> &sectors, const PieStyle &style = {});

/// A legend box: filled in the colour, then outlined in black.
void drawLegendBox(common::PictureBox &picture, QPointF corner1, QPointF corner2, const QColor &color);

/// The bar of a percentage P of the reference, in points, with its top at y: a grey band
/// from x 170 to 240 is 0 to 100 %; the bar is red, with an arrow head beyond 100 %;
/// a negative P (not computable) draws nothing.
void drawPercentageBar(common::PictureBox &picture, double top, double percent);

/// The white lines between the bands of the bars, at 9.6 points apart from y 0.
void drawBarSeparators(common::PictureBox &picture, int count = 15);

} // namespace quenby
