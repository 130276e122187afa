// SPDX-License-Identifier: GPL-3.0-or-later
#include "aminoacidchart.h"

#include "aminoacidscore.h"

#include "common/text/numberformat.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"

#include <QColor>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace quenby::aminoacids {

namespace {

// The chart in points: a row per amino acid, the bar of a ratio of 1 ending at 95.
constexpr double rowHeight = 9.8;
// The black row ends at 97.5, 2.5 points past a full bar at 20 + 75 = 95. A ratio above about
// 1.033 draws its bar past the black row.
constexpr double barStart = 20;
constexpr double barPerRatio = 75;
constexpr double rowEnd = 97.5;

} // namespace

void drawChart(common::PictureBox &picture, const Shared &shared, int row, const QColor &colour)
{
    // The picture is cleared so that a redraw does not add to an old chart. The names go in as
    // lines first, then all the black rows. Row k spans 9.8 × (k − 1) to 9.8 × k points, so row 3
    // spans 19.6 to 29.4.
    picture.clear();
    for (int k = 1; k <= count; ++k)
        picture.line(chartName(shared.aaname[std::size_t(k)]));
    for (int k = 1; k <= count; ++k)
        picture.drawFilledBox(QPointF(barStart, rowHeight * (k - 1)), QPointF(rowEnd, rowHeight * k),
                              common::colour::black);
    QStringList words;
    for (int k = 1; k <= count; ++k) {
        // Amino acid k's ratio is kept in scoretable column k + 2. A ratio of 0.46 gives a bar
        // from 20 to 20 + 75 × 0.46 = 54.5.
        const double r = std::as_const(shared.proteinquality.scoretable).at(row, k + 2).toNumber();
        const QPointF corner1(barStart, rowHeight * (k - 1));
        const QPointF corner2(barStart + barPerRatio * r, rowHeight * k);
        picture.drawFilledBox(corner1, corner2, colour);
        picture.drawBoxOutline(corner1, corner2, common::colour::outline);
        // The description uses the full name from aaname, not the shortened chart name, with the
        // ratio to two decimals.
        words << shared.aaname[std::size_t(k)].toText() + u' ' + common::formatMask(r, u"#0.00");
    }
    picture.setDescription(u"each amino acid as a ratio of the requirement: "_s + words.join(u", "_s));
}

} // namespace quenby::aminoacids
