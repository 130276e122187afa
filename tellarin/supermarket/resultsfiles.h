// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/text/resultsfile.h"
#include "common/text/resultsfolder.h"

#include <QString>

namespace tellarin {

/// The results files: the start-up load creates the files, a saved
/// summary appends to foodout2.txt, the end window closes it, writes the export and prints.
struct ResultsFiles {
    // The folder this run holds for its results; the files close before it is let go.
    common::ResultsFolder resultsFolder {QStringLiteral("tellarin.lock")};
    // foodout2.txt (the saved summaries) and foodout.csv (the export).
    QString txtpath;
    QString csvpath;
    // True when the start-up load had to put them in the fallback folder.
    bool resultsInFallback = false;
    common::ResultsFile summariesFile;
    common::ResultsFile exportFile;

    // True when the start-up load failed twice: the program cannot go on.
    bool startupFailed = false;
};

} // namespace tellarin
