#pragma once

#include <QString>

namespace quenby {

/// What the windows say about the two food databases: the citation that follows
/// "The data for ... foods from " on the main window, and the book whose numbers the foods
/// bear with the file of its printed list, named on the add-by-number window.
struct DatabaseTexts {
    QString citation;
    /// In single quotes.
    QString bookTitle;
    /// In single quotes, in the KRLcomp folder.
    QString listFile;
};

/// The 856-food database, mtwcomp.csv.
const DatabaseTexts &largeDatabase();
/// The 470-food database, food.csv.
const DatabaseTexts &smallDatabase();

} // namespace quenby
