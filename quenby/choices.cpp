// SPDX-License-Identifier: GPL-3.0-or-later
#include "choices.h"

using namespace Qt::StringLiterals;

namespace quenby {

// An unchosen database falls out of the switch and gives 0, so it has no number limit.
int numberLimitOf(Database database)
{
    switch (database) {
    case Database::foods470:
        return 500;
    case Database::foods856:
        return 900;
    case Database::unchosen:
        break;
    }
    return 0;
}

Database databaseOfCount(int foodcount)
{
    // Only the 470-food limit of 500 decides. A count of 470 gives foods470, 856 gives foods856,
    // and exactly 500 gives unchosen. Any count above 500, even one above 900, gives foods856.
    const int smallLimit = numberLimitOf(Database::foods470);
    if (foodcount < smallLimit)
        return Database::foods470;
    if (foodcount > smallLimit)
        return Database::foods856;
    return Database::unchosen;
}

const ReferenceSetWords &wordsOf(ReferenceSet set)
{
    static const ReferenceSetWords words[] = {
        {u"UK"_s, u"Option3"_s, u"UK Reference Nutrient Intakes (RNI - 1991)"_s, u"Reference Nutrient Intake (RNI)"_s,
         u"% RNI"_s},
        {u"USA"_s, u"Option4"_s, u"USA Recommended Dietary Allowances (RDA - 1989)"_s,
         u"Recommended Dietary Allowance (RDA)"_s, u"% RDA"_s},
        {u"EU"_s, u"Option5"_s, u"EU Population Reference Intakes (PRI - 1993)"_s,
         u"Population Reference Intake (PRI)"_s, u"% PRI"_s},
    };
    // The rows follow the blocks, so blockOf's 1..3 picks row 0..2. An unchosen set gets block 1
    // and so reads the UK row.
    return words[blockOf(set) - 1];
}

// Unchosen and UK both fall out of the switch and share block 1.
int blockOf(ReferenceSet set)
{
    switch (set) {
    case ReferenceSet::usa:
        return 2;
    case ReferenceSet::eu:
        return 3;
    case ReferenceSet::unchosen:
    case ReferenceSet::uk:
        break;
    }
    return 1;
}

// An unchosen choice gives an empty caption.
QString captionOf(PrintChoice choice)
{
    switch (choice) {
    case PrintChoice::all:
        return u"Print all of the saved results"_s;
    case PrintChoice::mealSummaries:
        return u"Print summaries of meals, not analysis of individual foods"_s;
    case PrintChoice::nothing:
        return u"End the program without  printing any of the saved results"_s;
    case PrintChoice::unchosen:
        break;
    }
    return {};
}

} // namespace quenby
