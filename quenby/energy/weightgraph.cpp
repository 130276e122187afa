// SPDX-License-Identifier: GPL-3.0-or-later
#include "weightgraph.h"

#include "common/ui/look.h"
#include "common/ui/picturebox.h"

#include "common/text/numberformat.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

// Colour of every grid line, lighter than the red week boxes.
const QColor gridGrey(150, 150, 150);

} // namespace

void drawWeightGrid(common::PictureBox &picture)
{
    // Eleven vertical lines at each multiple of weekWidth, running from 100 to 2500 twips down.
    for (int i = 1; i <= 11; ++i)
        picture.drawLine(QPointF(weekWidth * i, 100), QPointF(weekWidth * i, 2500), gridGrey);
    for (int i = 0; i <= 12; ++i)
        picture.drawLine(QPointF(weekWidth, 200 * i + 100), QPointF(5390, 200 * i + 100), gridGrey);
    picture.setDescription(QString());
}

void drawWeek(common::PictureBox &picture, int weekno, const WeightSimulation::Week &week)
{
    for (const WeightSimulation::Day &day : week.days)
        picture.drawFilledBox(day.from, day.to, common::colour::red);
    // The description grows week by week. The first week starts the sentence and later ones
    // append, for example "weight at the end of week 1 70.5 kg, week 2 70.1 kg".
    QString words = picture.description();
    words += words.isEmpty() ? u"weight at the end of week "_s : u", week "_s;
    words += QString::number(weekno) + u' ' + common::formatMask(week.weight, u"##0.0") + u" kg"_s;
    picture.setDescription(words);
}

} // namespace quenby
