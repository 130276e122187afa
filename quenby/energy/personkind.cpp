// SPDX-License-Identifier: GPL-3.0-or-later
#include "personkind.h"

namespace quenby {

using namespace Qt::StringLiterals;

Sex sexOf(PersonKind kind)
{
    // Only girl and woman count as female; boy, man and any other value map to male.
    return kind == PersonKind::girl || kind == PersonKind::woman ? Sex::female : Sex::male;
}

QString personWord(PersonKind kind)
{
    switch (kind) {
    case PersonKind::girl:
        return u"girl"_s;
    case PersonKind::boy:
        return u"boy"_s;
    case PersonKind::woman:
        return u"woman"_s;
    case PersonKind::man:
        // The man case falls out of the switch, so any value outside the enumeration also yields
        // "man".
        break;
    }
    return u"man"_s;
}

QString pronounOf(PersonKind kind)
{
    // Both the pronoun and the possessive follow sexOf: a girl gets "she" and "her", a boy "he"
    // and "his".
    return sexOf(kind) == Sex::female ? u"she"_s : u"he"_s;
}

QString possessiveOf(PersonKind kind)
{
    return sexOf(kind) == Sex::female ? u"her"_s : u"his"_s;
}

} // namespace quenby
