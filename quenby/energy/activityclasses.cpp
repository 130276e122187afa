#include "activityclasses.h"

#include <array>

namespace quenby {

namespace {

constexpr quint32 black = 0x000000;
constexpr quint32 white = 0xffffff;

std::array<ActivityClass, 7> makeClasses()
{
    return {{
        {QStringLiteral("Rest"), QStringLiteral("Activities at  PAR  1.0 - 1.4"), 1.2, 15,
         QStringLiteral("Rest and sedentary activities"), QStringLiteral("min at PAR 1.2  "), black, white,
         {QStringLiteral("Rest activities"), QString(), QStringLiteral("Lying, standing or sitting at rest"), QString(),
          QStringLiteral("eg watching TV, reading, writing, using a computer, playing cards and board games.")}},
        {QStringLiteral("Light work"), QStringLiteral("Activities at  PAR  1.5 - 1.8"), 1.65, 11,
         QStringLiteral("Light work"), QStringLiteral("min at PAR 1.65  "), 0x00ffff, black,
         {QStringLiteral("Light work"), QString(), QStringLiteral("Sitting: sewing, knitting, playing piano, driving"),
          QString(),
          QStringLiteral("Standing: preparing vegetables, washing dishes, ironing, general office and laboratory "
                         "work")}},
        {QStringLiteral("Moderate work"), QStringLiteral("Activities at  PAR  1.9 - 2.4"), 2.15, 10,
         QStringLiteral("Moderate work"), QStringLiteral("min at PAR 2.15  "), 0x00ff00, black,
         {QStringLiteral("Moderate work"), QString(),
          QStringLiteral("Standing: mixed household chores, cooking, playing snooker or bowls")}},
        {QStringLiteral("Moderately heavy work"), QStringLiteral("Activities at  PAR  2.5 - 3.3"), 2.9, 14,
         QStringLiteral("Moderately heavy work"), QStringLiteral("min at PAR 2.9  "), 0xffff00, black,
         {QStringLiteral("Moderately heavy work "), QString(),
          QStringLiteral("Standing: dressing, undressing, showering, making beds, vacuum cleaning"),
          QStringLiteral("Walking 3-4 km /hour, playing cricket"),
          QStringLiteral("Occupational: tailoring, electrical and machine-tool industry, painting and decorating")}},
        {QStringLiteral("Heavy work or light exercise"), QStringLiteral("Activities at  PAR  3.4 - 4.4"), 3.9, 13,
         QStringLiteral("Heavy work / light exercise"), QStringLiteral("min at PAR 3.9  "), 0xff00ff, black,
         {QStringLiteral("Heavy work or light exercise"), QString(),
          QStringLiteral("Standing: mopping floors, gardening, cleaning windows, playing table tennis, sailing"),
          QStringLiteral("Walking 4-6 km /hour,playing golf"),
          QStringLiteral("Occupational: motor vehicle repairs, carpentry and joinery, chemical industry, "
                         "bricklaying")}},
        {QStringLiteral("Moderate exercise"), QStringLiteral("Activities at  PAR  4.5 - 5.9"), 5.2, 9,
         QStringLiteral("Moderate exercise"), QStringLiteral("min at PAR 5.2  "), 0x0000ff, white,
         {QStringLiteral("Moderate exercise"),
          QStringLiteral("Standing: polishing furniture, chopping wood, heavy gardening, playing volleyball"),
          QStringLiteral("Walking 6-7 km / hour"),
          QStringLiteral("Exercise: dancing, moderate swimming, gentle cycling, slow jogging"),
          QStringLiteral("Occupational: labouring, hoeing, road construction, digging and shovelling, felling "
                         "trees")}},
        {QStringLiteral("Vigorous exercise"), QStringLiteral("Activities at  PAR  6.0 - 7.9"), 6.95, 12,
         QStringLiteral("Vigorous exercise"), QStringLiteral("min at PAR 6.95 "), 0xff0000, white,
         {QStringLiteral("Vigorous exercise"), QString(),
          QStringLiteral("Walking uphill with a load, or cross-country, climbing stairs"), QString(),
          QStringLiteral("Exercise: jogging, cycling, energetic swimming, skiing, playing tennis or football")}},
    }};
}

} // namespace

const ActivityClass &activityClass(int k)
{
    static const std::array<ActivityClass, 7> classes = makeClasses();
    return classes.at(std::size_t(k - 1));
}

} // namespace quenby
