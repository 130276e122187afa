// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "samples.h"

#include <QString>

#include <vector>

namespace benchmark {

/// A change of window that the user waits for, timed from the click to the new window (or
/// the new part of it) painted, in this process.
struct WindowChange {
    QString label;
    Samples samples; // the first run first, then the warm repeats
};

/// The window changes of both programs on their bundled data, `runs` times each. Needs a
/// QApplication; the windows are those of the programs, drawn in their style.
std::vector<WindowChange> windowChanges(const QString &dataFolder, const QString &resultsFolder, int runs);

} // namespace benchmark
