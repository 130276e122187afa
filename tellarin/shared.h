// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/analysis/meals.h"
#include "tellarin/analysis/workingvalues.h"
#include "tellarin/supermarket/currentfood.h"
#include "tellarin/supermarket/foodtable.h"
#include "tellarin/supermarket/resultsfiles.h"
#include "tellarin/supermarket/supermarketwalk.h"

#include <QString>

#include <functional>
#include <memory>

namespace common {
class ReportPrinter;
}

namespace tellarin {

/// The program-wide variables of tellarin, by the subsystem that writes them. Each window
/// gets a reference to it.
struct Shared {
    FoodTable foods;
    CurrentFood current;
    SupermarketWalk walk;
    WorkingValues working;
    Meals meals;
    ResultsFiles results;

    // Where the data files are when the current folder does not hold them.
    QString installedDataFolder;

    // Opens the printer for the printout, as main sets it; tests put a recording printer here.
    std::function<std::unique_ptr<common::ReportPrinter>()> openPrinter;
};

} // namespace tellarin
