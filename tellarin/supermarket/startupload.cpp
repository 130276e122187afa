// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupload.h"

#include "foodfile.h"
#include "referencevalues.h"

#include "common/text/fieldreader.h"
#include "common/text/resultsfile.h"
#include "common/text/resultspaths.h"

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// Why the results files could not be created or the food file loaded, or the empty text.
QString failureOf(Shared &shared, const QString &foodFilePath)
{
    ResultsFiles &results = shared.results;
    if (!results.exportFile.create(results.csvpath))
        return results.exportFile.errorString();
    if (!results.summariesFile.create(results.txtpath))
        return results.summariesFile.errorString();
    try {
        common::FieldReader foodFile(foodFilePath);
        loadFoodFile(foodFile, shared.foods, shared.current, shared.working.nutval);
    } catch (const common::DataFileError &error) {
        return error.message();
    }
    return {};
}

void setPaths(ResultsFiles &results, const QString &folder)
{
    results.csvpath = common::joinPath(folder, u"foodout.csv"_s);
    results.txtpath = common::joinPath(folder, u"foodout2.txt"_s);
}

} // namespace

StartupOutcome runStartupLoad(Shared &shared, const QString &foodFilePath, const QString &temporaryFolder,
                              const QString &fallbackFolder)
{
    StartupOutcome outcome;
    ResultsFiles &results = shared.results;
    results.resultsInFallback = false;
    setPaths(results, temporaryFolder);
    outcome.firstFailure = failureOf(shared, foodFilePath);
    if (!outcome.firstFailure.isEmpty()) {
        results.resultsInFallback = true;
        results.exportFile.close();
        results.summariesFile.close();
        setPaths(results, fallbackFolder);
        outcome.retryFailure = failureOf(shared, foodFilePath);
        if (!outcome.retryFailure.isEmpty()) {
            results.exportFile.close();
            results.summariesFile.close();
            return outcome;
        }
    }
    shared.foods.dailyvalues = referenceValues(ReferenceSet::DailyValues);
    shared.foods.eulabelrda = referenceValues(ReferenceSet::EuRda);
    outcome.ok = true;
    return outcome;
}

} // namespace tellarin
