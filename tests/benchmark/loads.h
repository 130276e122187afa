// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "samples.h"

#include <QString>

#include <functional>

namespace benchmark {

/// A load that a program runs at start or on the user's choice.
struct LoadWork {
    QString name; // as given to --first-load
    QString label;
    std::function<void()> prepare; // untimed, before each run
    std::function<void()> run;
};

/// The food load of tellarin on its bundled file and on a full file of 4001 records, and
/// the data load of quenby with the 856 foods, reading from `dataFolder` and creating
/// quenby's results files in `resultsFolder`.
std::vector<LoadWork> loadWorks(const QString &dataFolder, const QString &resultsFolder);

/// Milliseconds of one run of the named load, the first in this process; -1 when unknown.
double firstLoadHere(const QString &name, const QString &dataFolder, const QString &resultsFolder);

/// The first load in each of `processes` fresh processes of this program.
Samples firstLoads(const QString &name, int processes, const QString &dataFolder, const QString &resultsFolder);

/// `runs` repeats of the load in this process, after a first run that is not counted.
Samples warmRepeats(const LoadWork &work, int runs);

} // namespace benchmark
