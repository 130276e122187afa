#include "databasetexts.h"

namespace quenby {

// The wording of the citations and titles is the one given with the bundled data
// (data/SOURCES.md); the titles are those printed atop the lists in data/KRLcomp.

const DatabaseTexts &largeDatabase()
{
    static const DatabaseTexts texts{
        QStringLiteral("the authors' selection of 856 foods from the USDA National Nutrient Database for Standard "
                       "Reference, Release 24 (US Department of Agriculture, Agricultural Research Service, 2011)"),
        QStringLiteral("'Composition of 856 Foods: a selection from USDA SR24'"),
        QStringLiteral("'mtwnum.doc'"),
    };
    return texts;
}

const DatabaseTexts &smallDatabase()
{
    static const DatabaseTexts texts{
        QStringLiteral("the authors' selection of 470 foods from the USDA National Nutrient Database for Standard "
                       "Reference, Release 24 (US Department of Agriculture, Agricultural Research Service, 2011)"),
        QStringLiteral("'Composition of 470 Foods: a selection from USDA SR24'"),
        QStringLiteral("'mtnum.doc'"),
    };
    return texts;
}

} // namespace quenby
