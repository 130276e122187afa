// SPDX-License-Identifier: GPL-3.0-or-later
#include "referenceset.h"

using namespace Qt::StringLiterals;

namespace tellarin {

// Returns a reference to one of two function-local statics, so the words live for the whole
// program and a caller may keep the reference.
const ReferenceSetWords &referenceSetWords(ReferenceSet set)
{
    static const ReferenceSetWords dailyValues {u"US / Canadian Daily Values"_s, u"Daily Value"_s, u"DV"_s,
                                                u"US/Canadian Daily Value"_s};
    static const ReferenceSetWords euRda {u"EU labelling RDA"_s, u"EU labelling RDA"_s, u"RDA"_s,
                                          u"EU labelling RDA"_s};
    // DailyValues, and any value the switch does not match, reaches the Daily Values words after
    // the switch.
    switch (set) {
    case ReferenceSet::EuRda:
        return euRda;
    case ReferenceSet::DailyValues:
        break;
    }
    return dailyValues;
}

} // namespace tellarin
