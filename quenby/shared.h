// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "choices.h"
#include "columns.h"
#include "quenby/analysis/meals.h"
#include "quenby/analysis/workingvalues.h"
#include "quenby/energy/diarystate.h"
#include "quenby/energy/energyunit.h"
#include "quenby/energy/experimentstate.h"
#include "quenby/energy/personkind.h"
#include "quenby/energy/personstate.h"
#include "quenby/mainwindow/currentfood.h"
#include "quenby/mainwindow/foodtables.h"
#include "quenby/protein/proteinstate.h"

#include "common/text/resultsfile.h"
#include "common/text/resultsfolder.h"
#include "common/text/value.h"
#include "common/text/valuetable.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace common {
class ReportPrinter;
}

namespace quenby {

/// The program-wide variables of quenby, in parts owned by the subsystems that write them.
/// Each window gets a reference to it; nothing in it is reset when a window is unloaded. A
/// cell never filled is empty.
struct Shared : FoodTables, CurrentFood, MealTotals, WorkingValues, ComparedReference {
    // --- The studies, each part written by its own subsystem.
    PersonRecord person;
    ActivityDiary diary;
    ExperimentTables experiment;
    ProteinQuality proteinquality;
    NitrogenBalance nitrogen;

    // Where the data files are when the current folder does not hold them.
    QString installedDataFolder;

    // --- The results files, created by the data load and closed by "End the program", in
    // the folder that this run holds from its start; the files close before it is let go.
    common::ResultsFolder resultsFolder {QStringLiteral("quenby.lock")};
    QString txtpath;
    QString csvpath;
    // File 6, foodout.txt: the saved sections, each a code line, its lines and blank lines.
    common::ResultsFile resultsFile;
    // File 7, foodout.csv: the heading line and one row per food added to a meal.
    common::ResultsFile exportFile;

    // Opens the printer for the end printout; tests put a recording printer here.
    std::function<std::unique_ptr<common::ReportPrinter>()> openPrinter;
};

} // namespace quenby
