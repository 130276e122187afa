// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/shared.h"

#include <QString>

namespace tellarin {

/// What became of the start-up load.
struct StartupOutcome {
    bool ok = false;
    /// Why the food file was refused: then no results file was touched.
    QString dataFailure;
    /// Set when another run of tellarin holds the results folder: nothing was created.
    QString runningWithResultsIn;
    /// Why the results files could not be created: in the temporary folder, then in the
    /// fallback folder.
    QString firstFailure;
    QString retryFailure;
};

/// Loads the food file, then creates the two results files in the temporary folder and
/// sets the reference values. A refused food file stops the load before any results file
/// is touched. When the results files cannot be created in the temporary folder, it closes
/// what it opened and puts them in the fallback folder; resultsInFallback tells which. The
/// results folder is held from before its files are created; one that another run of
/// tellarin holds stops the load before anything is created.
StartupOutcome runStartupLoad(Shared &shared, const QString &foodFilePath, const QString &temporaryFolder,
                              const QString &fallbackFolder);

} // namespace tellarin
