// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quenby {

/// One of the seven activity classes of the diary (1 rest ... 7 vigorous exercise).
struct ActivityClass {
    QString name;
    QString rangeLine;
    /// The physical activity ratio: the energy cost as a multiple of the BMR.
    double par;
    /// The palette colour of the legend square and the pie sector.
    int colour;
    /// The class and its PAR as the diary section prints them.
    QString sectionText;
    QString parText;
    /// The examples box: its colours (0xRRGGBB) and lines, an empty line standing for a
    /// blank line.
    quint32 boxColour;
    quint32 textColour;
    QStringList examples;
};

/// Class k, 1 to 7.
const ActivityClass &activityClass(int k);

} // namespace quenby
