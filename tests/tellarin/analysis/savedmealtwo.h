// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace analysisfixture {

using namespace Qt::StringLiterals;

// The saved summary of meal 2: 150 g of the test food and 40 g of the lacking food.
inline const QStringList savedMealTwo {
    u"meal 2  :  2 foods added"_s,
    u""_s,
    u"Test food  150 g"_s,
    u"Lacking food  40 g"_s,
    u""_s,
    u"________________________________________________________________________________"_s,
    u""_s,
    u"energy                        415 kcal =  1736 kJ"_s,
    u""_s,
    u"protein                       4.7 g               9.4 %DV"_s,
    u" "_s,
    u"fat                           15.8 g              24.3 %DV"_s,
    u"...saturated                  6.4 g               32 %DV"_s,
    u"...mono-unsaturated           4.7 g"_s,
    u"...polyunsaturated            1.7 g"_s,
    u" "_s,
    u"carbohydrate                  30 g                10 %DV"_s,
    u"...sugars                     7.5 g"_s,
    u"dietary fibre                 3.4 g               13.6 %DV"_s,
    u" "_s,
    u"alcohol                       -"_s,
    u"cholesterol                   45 mg               15 %DV"_s,
    u" "_s,
    u"calcium                       200 mg              20 %DV         25 %RDA"_s,
    u"iron                          2.2 mg              12.2 %DV       15.7 %RDA"_s,
    u"magnesium                     -"_s,
    u"potassium                     450 mg              12.8 %DV"_s,
    u"sodium                        1 mg                0 %DV"_s,
    u"zinc                          -"_s,
    u"manganese                     0.3 mg              15 %DV"_s,
    u"selenium                      15 µg               21.4 %DV"_s,
    u""_s,
    u"vitamin A                     150 µg              10 %DV         18.7 %RDA"_s,
    u"...retinol                    90 µg"_s,
    u"...carotene                   -"_s,
    u"vitamin E                     1 mg                3.3 %DV        10 %RDA"_s,
    u"vitamin K                     30 µg               37.5 %DV"_s,
    u"vitamin B1                    0.1 mg              6.6 %DV        7.1 %RDA"_s,
    u"vitamin B2                    0.3 mg              17.6 %DV       18.7 %RDA"_s,
    u"niacin                        3 mg                15 %DV         16.6 %RDA"_s,
    u"pantothenate                  -"_s,
    u"vitamin B6                    0.1 mg              5 %DV          5 %RDA"_s,
    u"folate                        30 µg               7.5 %DV        15 %RDA"_s,
    u"vitamin B12                   -"_s,
    u"vitamin C                     15 mg               25 %DV         25 %RDA"_s,
    u""_s,
    u"________________________________________________________________________________"_s,
    u"newpage"_s,
};

} // namespace analysisfixture
