// SPDX-License-Identifier: GPL-3.0-or-later
#include "proteinqualitysection.h"

#include "aminoacidscore.h"
#include "savedsection.h"

#include "quenby/analysis/tabwithinline.h"

#include "common/text/numberformat.h"

namespace quenby {

using namespace Qt::StringLiterals;

namespace {

// The three columns: food 1, food 2 and the mixture.
constexpr int columns[3] = {15, 35, 55};

// The serving, its unit and the name of a food, cut where it would reach the next column.
QString servingAndName(const common::Value &serving, const common::Value &name, int room)
{
    // The text is cut to room characters so that it never runs into the next column.
    return (serving.printed() + u"g "_s + name.toText()).left(room);
}

} // namespace

QStringList proteinQualitySection(const Shared &shared)
{
    common::LineBuffer out;
    savedsection::beginSection(out, u"Studies of protein quality");

    const ProteinQuality &study = shared.proteinquality;
    // Food 1 has 20 characters, from 15 to 35.
    out.put(common::Tab {columns[0]}, servingAndName(study.food1.serving, study.food1.name, columns[1] - columns[0]));
    tabWithinLine(out, columns[1]);
    // Food 2 has 21 characters, since the mixture's heading starts at 56.
    out.put(servingAndName(study.food2.serving, study.food2.name, columns[2] + 1 - columns[1]));
    tabWithinLine(out, columns[2] + 1);
    out.line(u"mixture");

    // The mixture's protein is the sum of the two foods'.
    const double sum = study.food1.protein.toNumber() + study.food2.protein.toNumber();
    out.put(common::Tab {columns[0]}, study.food1.protein, u"g protein");
    tabWithinLine(out, columns[1]);
    out.put(study.food2.protein, u"g protein");
    tabWithinLine(out, columns[2]);
    out.line(sum, u"g protein");

    const common::Value *scores[3] = {&study.food1.score, &study.food2.score, &study.mixscore};
    for (int f = 0; f < 3; ++f) {
        // Each score starts one column to the right of its column.
        tabWithinLine(out, columns[f] + 1);
        out.put(u"score = ", aminoacids::scoreText(*scores[f]));
    }
    out.endLine();
    out.line();

    // Every row of the table ends with endLine, so each amino acid takes one line.
    out.line(u"Essential amino acids expressed as percentage of requirement for complete utilisation of the protein");
    for (int k = 1; k <= aminoacids::count; ++k) {
        out.put(common::Tab {5}, shared.aaname[std::size_t(k)]);
        for (int row = 1; row <= 3; ++row) {
            // Rows 1 to 3 of scoretable hold food 1, food 2 and the mixture, and amino acid k sits
            // in column k + 2.
            const double r = std::as_const(study.scoretable).at(row, k + 2).toNumber();
            // A ratio below 1 prints at most two digits, so it starts one column later to end
            // where three digits would: 0.85 prints 85 at 16 and 1.2 prints 120 at 15, both ending
            // at 17.
            tabWithinLine(out, r < 1 ? columns[row - 1] + 1 : columns[row - 1]);
            out.put(common::intFloor(100 * r));
        }
        out.endLine();
    }
    // EndSection must come before the lines are taken, so that the section is closed.
    savedsection::endSection(out);
    return out.lines();
}

} // namespace quenby
