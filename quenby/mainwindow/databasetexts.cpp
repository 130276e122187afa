// SPDX-License-Identifier: GPL-3.0-or-later
#include "databasetexts.h"

using namespace Qt::StringLiterals;

namespace quenby {

// The wording of the citations and titles is the one given with the bundled data
// (data/SOURCES.md); the titles are those printed atop the lists in data/KRLcomp.

const DatabaseTexts &textsOf(Database database)
{
    static const DatabaseTexts large {
        u"The data for 856 foods from the authors' selection of 856 foods from the USDA National Nutrient "
        "Database for Standard Reference, Release 24 (US Department of Agriculture, Agricultural Research "
        "Service, 2011)"_s,
        u"'Composition of 856 Foods: a selection from USDA SR24'"_s,
        u"'mtwnum.doc'"_s,
        u"mtwcomp.csv"_s,
    };
    static const DatabaseTexts small {
        u"The data for 470 foods from the authors' selection of 470 foods from the USDA National Nutrient "
        "Database for Standard Reference, Release 24 (US Department of Agriculture, Agricultural Research "
        "Service, 2011)"_s,
        u"'Composition of 470 Foods: a selection from USDA SR24'"_s,
        u"'mtnum.doc'"_s,
        u"food.csv"_s,
    };
    return database == Database::foods856 ? large : small;
}

} // namespace quenby
