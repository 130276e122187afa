// SPDX-License-Identifier: GPL-3.0-or-later
#include "referenceset.h"

using namespace Qt::StringLiterals;

namespace tellarin {

QString referenceSetName(ReferenceSet set)
{
    switch (set) {
    case ReferenceSet::EuRda:
        return u"EU labelling RDA"_s;
    case ReferenceSet::DailyValues:
        return u"US / Canadian Daily Values"_s;
    }
    return {};
}

} // namespace tellarin
