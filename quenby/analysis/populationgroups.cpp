// SPDX-License-Identifier: GPL-3.0-or-later
#include "populationgroups.h"

#include "quenby/columns.h"

namespace quenby {

// Built once and shared; entries run in refgroup order from 1 to 19, and column and row place each
// option in the group frame, with the control names skipping Option5..Option9, which the meal
// choice uses.
const std::array<PopulationGroup, 19> &populationGroupOptions()
{
    // The labels say "RNI" whichever set of reference intakes is in use; the unit printed
    // after each percentage names the set.
    static const std::array<PopulationGroup, 19> groups {{
        {u"Option1", u"infant 4-6m", 1, u"comparison with RNI for an infant aged 4 - 6 m", 0, 0},
        {u"Option2", u"infant 7-9m", 2, u"comparison with RNI for an infant aged 7 - 9 m", 0, 1},
        {u"Option3", u"infant 10-12m", 3, u"comparison with RNI for an infant aged 10 - 12 m", 0, 2},
        {u"Option4", u"child 1 - 3y", 4, u"comparison with RNI for a child aged 1 - 3 y", 0, 3},
        {u"Option10", u"child 4-6y", 5, u"comparison with RNI for a child aged 4 - 6 y", 0, 4},
        {u"Option11", u"child 7-10y", 6, u"comparison with RNI for a child aged 7 - 10 y", 0, 5},
        {u"Option12", u"boy 11-14y", 7, u"comparison with RNI for a boy aged 11 - 14 y", 1, 0},
        {u"Option13", u"boy 15-18y", 8, u"comparison with RNI for a boy aged 15 - 18 y", 1, 1},
        {u"Option14", u"man 19 - 24y", 9, u"comparison with RNI for a man aged 19 - 24 y", 1, 2},
        {u"Option15", u"man 25-50y", 10, u"comparison with RNI for a man aged 25 - 50 y", 1, 3},
        {u"Option16", u"man over 50", 11, u"comparison with RNI for a man aged over 50 y", 1, 4},
        {u"Option17", u"girl 11-14y", 12, u"comparison with RNI for a girl aged 11 - 14 y", 2, 0},
        {u"Option18", u"girl 15-18y", 13, u"comparison with RNI for a girl aged 15 - 18 y", 2, 1},
        {u"Option19", u"woman 19-24y", 14, u"comparison with RNI for a woman aged 19 - 24 y", 2, 2},
        {u"Option20", u"woman 25-50y", 15, u"comparison with RNI for a woman aged 25 - 50 y", 2, 3},
        {u"Option21", u"woman over 50", 16, u"comparison with RNI for a woman aged over 50 y", 2, 4},
        {u"Option22", u"pregnant woman", 17, u"comparison with RNI for a pregnant woman", 3, 5},
        {u"Option23", u"lactating mother", 18, u"comparison with RNI for a lactating mother", 3, 6},
        {u"Option24", u"food labelling RDA", 19, u"comparison with RDA for food labelling", 3, 7},
    }};
    // The array has static lifetime, so callers may keep references to its entries, as the group
    // options' handlers do.
    return groups;
}

QString comparisonText(int refgroup, const QString &grouplabel)
{
    // Any other group is named by grouplabel, which groupOption_Click sets from the picked group's
    // own label.
    if (refgroup != labelgroup)
        return grouplabel;
    // Entries run in refgroup order from 1, so index labelgroup - 1 is that group's entry; its
    // label is used even while grouplabel is still empty because no group was picked.
    return QString::fromUtf16(populationGroupOptions()[std::size_t(labelgroup - 1)].label);
}

} // namespace quenby
