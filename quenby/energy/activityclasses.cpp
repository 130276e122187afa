// SPDX-License-Identifier: GPL-3.0-or-later
#include "activityclasses.h"

#include <array>

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

// Text colours, given as packed RGB numbers like the box colours in the table below.
constexpr quint32 black = 0x000000;
constexpr quint32 white = 0xffffff;

// Element k - 1 holds class k, in the order of the diary's rows. Each class's PAR, the third field
// and the number in its minutes caption, is the middle of its range: (1.0 + 1.4) / 2 = 1.2 for
// rest and (6.0 + 7.9) / 2 = 6.95 for vigorous exercise. The empty strings in an examples list
// become blank lines when parex_Click joins the list with line breaks.
std::array<ActivityClass, 7> makeClasses()
{
    return {{
        {u"Rest"_s,
         u"Activities at  PAR  1.0 - 1.4"_s,
         1.2,
         15,
         u"Rest and sedentary activities"_s,
         u"min at PAR 1.2  "_s,
         black,
         white,
         {u"Rest activities"_s, QString(), u"Lying, standing or sitting at rest"_s, QString(),
          u"eg watching TV, reading, writing, using a computer, playing cards and board games."_s}},
        {u"Light work"_s,
         u"Activities at  PAR  1.5 - 1.8"_s,
         1.65,
         11,
         u"Light work"_s,
         u"min at PAR 1.65  "_s,
         0x00ffff,
         black,
         {u"Light work"_s, QString(), u"Sitting: sewing, knitting, playing piano, driving"_s, QString(),
          u"Standing: preparing vegetables, washing dishes, ironing, general office and laboratory "
          "work"_s}},
        {u"Moderate work"_s,
         u"Activities at  PAR  1.9 - 2.4"_s,
         2.15,
         10,
         u"Moderate work"_s,
         u"min at PAR 2.15  "_s,
         0x00ff00,
         black,
         {u"Moderate work"_s, QString(), u"Standing: mixed household chores, cooking, playing snooker or bowls"_s}},
        {u"Moderately heavy work"_s,
         u"Activities at  PAR  2.5 - 3.3"_s,
         2.9,
         14,
         u"Moderately heavy work"_s,
         u"min at PAR 2.9  "_s,
         0xffff00,
         black,
         {u"Moderately heavy work "_s, QString(),
          u"Standing: dressing, undressing, showering, making beds, vacuum cleaning"_s,
          u"Walking 3-4 km /hour, playing cricket"_s,
          u"Occupational: tailoring, electrical and machine-tool industry, painting and decorating"_s}},
        {u"Heavy work or light exercise"_s,
         u"Activities at  PAR  3.4 - 4.4"_s,
         3.9,
         13,
         u"Heavy work / light exercise"_s,
         u"min at PAR 3.9  "_s,
         0xff00ff,
         black,
         {u"Heavy work or light exercise"_s, QString(),
          u"Standing: mopping floors, gardening, cleaning windows, playing table tennis, sailing"_s,
          u"Walking 4-6 km /hour,playing golf"_s,
          u"Occupational: motor vehicle repairs, carpentry and joinery, chemical industry, "
          "bricklaying"_s}},
        {u"Moderate exercise"_s,
         u"Activities at  PAR  4.5 - 5.9"_s,
         5.2,
         9,
         u"Moderate exercise"_s,
         u"min at PAR 5.2  "_s,
         0x0000ff,
         white,
         {u"Moderate exercise"_s,
          u"Standing: polishing furniture, chopping wood, heavy gardening, playing volleyball"_s,
          u"Walking 6-7 km / hour"_s, u"Exercise: dancing, moderate swimming, gentle cycling, slow jogging"_s,
          u"Occupational: labouring, hoeing, road construction, digging and shovelling, felling "
          "trees"_s}},
        {u"Vigorous exercise"_s,
         u"Activities at  PAR  6.0 - 7.9"_s,
         6.95,
         12,
         u"Vigorous exercise"_s,
         u"min at PAR 6.95 "_s,
         0xff0000,
         white,
         {u"Vigorous exercise"_s, QString(), u"Walking uphill with a load, or cross-country, climbing stairs"_s,
          QString(), u"Exercise: jogging, cycling, energetic swimming, skiing, playing tennis or football"_s}},
    }};
}

} // namespace

// The table is built once, on the first call. k counts from 1, so k = 1 reads element 0, and at()
// throws std::out_of_range for any k outside 1..7, k = 0 included. Form_Load shows each class's
// name and range line on the rows; parex_Click shows its examples in its box and text colours.
const ActivityClass &activityClass(int k)
{
    static const std::array<ActivityClass, 7> classes = makeClasses();
    return classes.at(std::size_t(k - 1));
}

} // namespace quenby
