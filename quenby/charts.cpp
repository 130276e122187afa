// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts.h"

#include "common/ui/look.h"
#include "common/ui/picturebox.h"

#include <cmath>
#include <numbers>

namespace quenby {

namespace {

// The bar scale runs from barOrigin to barScaleEnd: 170 + 0.7 × 100 = 240, so 100% fills the
// ground exactly.
constexpr double barOrigin = 170;
constexpr double barScaleEnd = 240;
constexpr double pointsPerPercent = 0.7;
constexpr double barHeight = 8.5;
constexpr double rowHeight = 9.6;

// Subtracting the sine turns the counter-clockwise angle into screen coordinates.
QPointF onCircle(QPointF centre, double radius, double angle)
{
    // y grows downwards, angles counter-clockwise.
    return QPointF(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
}

void drawSectorArc(common::PictureBox &picture, QPointF centre, double radius, double start, double end,
                   const QColor &color, bool endLines)
{
    picture.drawArc(centre, radius, color, start, end);
    if (!endLines)
        return;
    // A sector starting at angle 0 gets no line for its start.
    if (start != 0)
        picture.drawLine(centre, onCircle(centre, radius, start), color);
    picture.drawLine(centre, onCircle(centre, radius, end), color);
}

} // namespace

// Turns a percentage into radians: 25% gives 90°, that is π/2.
double shareAngle(double percent)
{
    return percent * 3.6 * std::numbers::pi / 180;
}

void drawPie(common::PictureBox &picture, QPointF centre, double radius, double step,
             const std::vector<PieSector> &sectors, const PieStyle &style)
{
    // Each sector starts where the previous one ended: angles of 1, 2 and 3 start at 0, 1 and 3.
    std::vector<double> starts;
    double start = 0;
    for (const PieSector &sector : sectors) {
        starts.push_back(start);
        start += sector.angle;
    }
    // With skipEmptySectors set, sectors without a positive angle are not drawn at all.
    const auto drawn = [&](std::size_t i) { return !style.skipEmptySectors || sectors[i].angle > 0; };

    if (step > 0) {
        // The fill is drawn as concentric arcs at radii 1, 1 + step and so on up to the radius; a
        // step of 0 or less leaves the pie unfilled.
        for (double r = 1; r <= radius; r += step)
            for (std::size_t i = 0; i < sectors.size(); ++i)
                if (drawn(i))
                    drawSectorArc(picture, centre, r, starts[i], starts[i] + sectors[i].angle, sectors[i].color,
                                  style.endLines);
    }
    if (style.outlineSectors)
        for (std::size_t i = 0; i < sectors.size(); ++i)
            if (drawn(i))
                drawSectorArc(picture, centre, radius, starts[i], starts[i] + sectors[i].angle, common::colour::outline,
                              true);
    // The surrounding circle is drawn whatever the style and the sectors.
    picture.drawCircle(centre, radius, common::colour::outline);
}

void drawLegendBox(common::PictureBox &picture, QPointF corner1, QPointF corner2, const QColor &color)
{
    picture.drawFilledBox(corner1, corner2, color);
    picture.drawBoxOutline(corner1, corner2, common::colour::outline);
}

void drawPercentageBar(common::PictureBox &picture, double top, double percent)
{
    // A negative percentage marks one that cannot be computed, and no bar is drawn for it.
    if (percent < 0)
        return;
    const double bottom = top + barHeight;
    const QColor red = common::colour::barReached;
    picture.drawFilledBox({barOrigin, top}, {barScaleEnd, bottom}, common::colour::barGround);
    // A percentage of 0 is shown by a single line at the origin rather than an empty bar.
    if (percent == 0) {
        picture.drawLine({barOrigin, top}, {barOrigin, bottom}, red);
    } else if (percent < 100) {
        picture.drawFilledBox({barOrigin, top}, {barOrigin + pointsPerPercent * percent, bottom}, red);
    } else {
        picture.drawFilledBox({barOrigin, top}, {barScaleEnd, bottom}, red);
        // Above 100% the bar fills the scale and seven lines, each 0.5 shorter at both ends than
        // the one before, form a point past its end.
        for (int j = 1; j <= 7; ++j)
            picture.drawLine({barScaleEnd + j, top + 0.5 * j}, {barScaleEnd + j, bottom - 0.5 * j}, red);
    }
}

void drawBarSeparators(common::PictureBox &picture, int count)
{
    // The separators start at the top of the picture, one every rowHeight.
    for (int k = 0; k < count; ++k)
        picture.drawLine({barOrigin, rowHeight * k}, {barScaleEnd, rowHeight * k}, common::colour::barRule);
}

} // namespace quenby
