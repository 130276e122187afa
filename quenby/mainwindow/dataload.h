// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quenby/shared.h"

#include "common/text/fieldreader.h"
#include "common/text/resultsfolder.h"

#include <QString>
#include <QStringList>

namespace quenby {

/// Every data file quenby reads: the two databases, the reference intakes and the amino acids.
QStringList dataFileNames();

/// The first line of foodout.csv: the names of the 31 fields of an export row, in their
/// order, joined by commas.
QString exportHeading();

/// Creates foodout.txt and foodout.csv empty in the folder, or both in the fallback folder
/// when either cannot be created there, sets txtpath and csvpath and writes the heading
/// line of the export file. The folder is held (resultsFolder) before a file is created in
/// it; one that another run of quenby holds stops the search with nothing created, one that
/// another program holds is passed over. When no
/// folder takes them, the failures say why and both paths are empty.
common::ResultsFolder::Result createResultsFiles(Shared &shared, const QString &folder, const QString &fallbackFolder);

/// Reads a composition file into foodtab: a heading record, records of 37 fields stored in
/// the row of their food number (0..2000), ended by the first record numbered 9000. Sets
/// foodcount to the number of the last record stored. A numeric field is stored as a number,
/// a quoted one too. Throws common::DataFileError on a food number out of range, a text where
/// a number belongs (a number with a comma among them), a serving or nutrient value that no
/// food can have (common/text/nutrientlimits.h), a record whose line holds more fields than
/// a record has, a file that ends too soon, or one whose fields are separated by semicolons
/// or tabs.
void loadCompositionFile(common::FieldReader &file, Shared &shared);

/// Rows 1..totalToDate, columns 1..37 of mealtot to the number 0.
void clearMealTotals(Shared &shared);

/// Reads the block of refset in rdatab.csv into refint rows 1..19, columns 1..14.
/// Throws common::DataFileError when the file is short or a value is a text or empty.
void loadReferenceIntakes(common::FieldReader &file, ReferenceSet refset, Shared &shared);

/// Reads aacomp.csv into aaname, aafoodname and aatable. Throws common::DataFileError when
/// the file is short, a name is empty, or a value is a text or empty.
void loadAminoAcids(common::FieldReader &file, Shared &shared);

struct DataLoadOutcome {
    /// True when every data file was read; only then are the results files created.
    bool dataRead = false;
    /// True when both results files were created (in the temporary or the fallback folder).
    bool resultsCreated = false;
    /// Set when another run of quenby holds the results folder: nothing was created.
    QString runningWithResultsIn;
    /// What went wrong, naming the file; empty when everything was loaded.
    QString failure;

    bool ok() const { return failure.isEmpty(); }
};

/// The whole data load, in its order: the composition file of dbchoice, the meal totals,
/// the reference intakes of refset, the amino acids, and only then the results files, so
/// that a refused data file touches no results file. The data files are read from
/// dataFolder. Stops at the first failure.
DataLoadOutcome runDataLoad(Shared &shared, const QString &dataFolder, const QString &temporaryFolder,
                            const QString &fallbackFolder);

} // namespace quenby
