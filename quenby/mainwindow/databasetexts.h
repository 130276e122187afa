// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/choices.h"

#include <QString>

namespace quenby {

/// What the program says about a food database: the caption of its option on the main
/// window, the book whose numbers the foods bear with the file of its printed list, named
/// on the add-by-number window, and the composition file it is read from.
struct DatabaseTexts {
    QString option;
    /// In single quotes.
    QString bookTitle;
    /// In single quotes, in the KRLcomp folder.
    QString listFile;
    QString compositionFile;
};

/// The texts of the database; an unchosen one reads as the 470-food database.
const DatabaseTexts &textsOf(Database database);

} // namespace quenby
