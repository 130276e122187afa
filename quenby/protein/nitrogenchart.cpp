// SPDX-License-Identifier: GPL-3.0-or-later
#include "nitrogenchart.h"

#include "common/text/numberformat.h"
#include "common/ui/look.h"
#include "common/ui/picturebox.h"

using namespace Qt::StringLiterals;

namespace quenby::nitrogenchart {

namespace {

// The chart runs from x 100 to x 5700, which is 5600 twips: seventy days of 80 twips each, so ten
// weeks of seven days fill the width exactly.
constexpr double left = 100;
constexpr double right = 5700;
constexpr double dayWidth = 80;
// The height above the zero line that a balance of 1.1 times the cap reaches.
constexpr double halfHeight = 1430;

} // namespace

// Y grows downwards, so a positive balance gives a smaller y. With a cap of 100, a balance of 110
// gives 1434 - 1430 = 4, near the top, and -55 gives 1434 + 715 = 2149.
double barTop(double balance, int balancecap)
{
    // This guard keeps a cap of 0 from dividing by zero.
    if (balancecap <= 0)
        return zeroLine;
    return zeroLine - halfHeight * balance / (1.1 * balancecap);
}

void drawFrame(common::PictureBox &picture, double growthallowance, int balancecap)
{
    const QColor foreground = picture.foreColor();
    picture.drawLine(QPointF(left, zeroLine), QPointF(right, zeroLine), foreground);
    picture.drawFilledBox(QPointF(left, zeroLine), QPointF(right, barTop(growthallowance, balancecap)),
                          common::colour::white);
    for (int i = 0; i <= 70; i += 7) {
        const double x = left + dayWidth * i;
        picture.drawLine(QPointF(x, 9), QPointF(x, 2850), foreground);
    }
    // SetDescription below replaces the whole description, so the frame must be drawn before any
    // day, whose text drawDay appends.
    QString words;
    // With an allowance of 0 the band has no height and the description is left empty.
    if (growthallowance > 0)
        words = u"white band: the positive balance of growth, up to "_s + common::formatMask(growthallowance, u"###0") +
            u" mmol N /day"_s;
    picture.setDescription(words);
}

void drawDay(common::PictureBox &picture, int week, int day, int balance, int balancecap)
{
    // Week 2, day 3 gives 100 + 560 + 160 = 820.
    const double x = left + 7 * dayWidth * (week - 1) + dayWidth * (day - 1);
    const QPointF base(x, zeroLine);
    const QPointF top(x + dayWidth, barTop(balance, balancecap));
    picture.drawFilledBox(base, top, common::colour::red);
    picture.drawBoxOutline(base, top, common::colour::outline);

    QString words = picture.description();
    // Day 1 opens the week's part of the description and is separated by "; " from any earlier
    // text; later days add ", " before their balance.
    if (day == 1)
        words += (words.isEmpty() ? QString() : u"; "_s) + u"daily N balance of week %1 (mmol N /day): "_s.arg(week);
    else
        words += u", "_s;
    picture.setDescription(words + QString::number(balance));
}

} // namespace quenby::nitrogenchart
