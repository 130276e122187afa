// SPDX-License-Identifier: GPL-3.0-or-later
#include "diarypie.h"

#include "activityclasses.h"
#include "diary.h"

#include "quenby/charts.h"

#include "common/ui/palette.h"
#include "common/ui/picturebox.h"

#include <QStringList>

#include <numbers>

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

// The pie sectors of the day: each class's share of the day in whole degrees, rounded
// down, in its colour.
std::vector<PieSector> diaryPieSectors(const ActivityDiary &diary)
{
    std::vector<PieSector> sectors;
    for (int k = 1; k <= activityClasses; ++k) {
        const int degrees = 360 * classMinutes(diary, k) / minutesInADay;
        sectors.push_back({degrees * std::numbers::pi / 180, activityColour(k)});
    }
    return sectors;
}

// The day's time in each class that has some, as the pie shares it out.
QString diaryPieWords(const ActivityDiary &diary)
{
    QStringList words;
    for (int k = 1; k <= activityClasses; ++k) {
        const int minutes = classMinutes(diary, k);
        if (minutes > 0)
            words << activityClass(k).name + u" %1 h %2 min"_s.arg(minutes / 60).arg(minutes % 60);
    }
    return u"the day: "_s + words.join(u", "_s);
}

} // namespace

QColor activityColour(int k)
{
    return common::paletteColor(activityClass(k).colour);
}

void drawDiaryPie(common::PictureBox &picture, const ActivityDiary &diary)
{
    picture.clear();
    PieStyle style;
    style.skipEmptySectors = true;
    style.endLines = true;
    style.outlineSectors = true;
    drawPie(picture, QPointF(800, 800), 600, 5, diaryPieSectors(diary), style);
    picture.setDescription(diaryPieWords(diary));
}

} // namespace quenby
