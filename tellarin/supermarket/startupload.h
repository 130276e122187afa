// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/shared.h"

#include <QString>

namespace tellarin {

/// What became of the start-up load.
struct StartupOutcome {
    bool ok = false;
    /// Set when another run of tellarin holds the results folder: nothing was created.
    QString runningWithResultsIn;
    /// Why the load failed: the first failure, and the failure of the retry.
    QString firstFailure;
    QString retryFailure;
};

/// Creates the two results files in the temporary folder, loads the food file and sets the
/// reference values. On the first failure it closes what it opened, moves the results
/// files to the fallback folder and tries once more; resultsInFallback tells which. The
/// results folder is held from before its files are created; one that another run of
/// tellarin holds stops the load before anything is created.
StartupOutcome runStartupLoad(Shared &shared, const QString &foodFilePath, const QString &temporaryFolder,
                              const QString &fallbackFolder);

} // namespace tellarin
