// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The choices the main window offers: the database and the reference intakes at start-up,
// and what to print at the end of the run.
namespace quenby {

/// The food database read at start-up.
enum class Database { unchosen, foods470, foods856 };
/// The databases from the smallest up.
inline constexpr Database databases[] = {Database::foods470, Database::foods856};

/// The food numbers of a database lie below this: 500 for the 470-food database, 900 for
/// the 856-food one.
int numberLimitOf(Database database);

/// The database that a food count stands for: the 470-food one below its number limit, the
/// 856-food one above that limit, none at the limit itself. The windows go by the count the
/// load found, not by the choice, so a file of another size is offered what it holds.
Database databaseOfCount(int foodcount);

/// The reference intakes read at start-up: one block of rdatab.csv.
enum class ReferenceSet { unchosen, uk, usa, eu };
/// The sets in the order of their blocks.
inline constexpr ReferenceSet referenceSets[] = {ReferenceSet::uk, ReferenceSet::usa, ReferenceSet::eu};

/// What the end of the run prints.
enum class PrintChoice {
    unchosen,
    all, // every section
    mealSummaries, // every section but the food sections
    nothing,
};

/// What the windows and messages say of a reference set. An unchosen set reads as the UK's,
/// whose block is the first.
struct ReferenceSetWords {
    /// Names its block of rdatab.csv in a message.
    QString block;
    /// The name of its option on the main window, and the option's caption.
    QString control;
    QString option;
    /// The kind of reference intake.
    QString name;
    /// Printed after a percentage of one of its intakes.
    QString unit;
};
const ReferenceSetWords &wordsOf(ReferenceSet set);

/// The block of rdatab.csv that holds the set, 1..3.
int blockOf(ReferenceSet set);

/// The caption of the print choice's option on the main window.
QString captionOf(PrintChoice choice);

} // namespace quenby
