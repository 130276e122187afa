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

// Why the results files could not be created, or the empty text.
QString failureOf(ResultsFiles &results)
{
    // The export file is tried first. If it fails, the summaries file is not tried, and the first
    // error text is returned. If only the summaries file fails, the export file stays open until
    // the caller closes both.
    if (!results.exportFile.create(results.csvpath))
        return results.exportFile.errorString();
    if (!results.summariesFile.create(results.txtpath))
        return results.summariesFile.errorString();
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
    // ok stays false on every early return and is set only once the food file, the results files
    // and the reference values are all in place.
    StartupOutcome outcome;
    // The food file is read and checked before any results file is made: a refused one
    // leaves every results file, an earlier run's too, as it was.
    try {
        common::FieldReader foodFile(foodFilePath);
        loadFoodFile(foodFile, shared.foods, shared.current, shared.working.nutval);
    } catch (const common::DataFileError &error) {
        outcome.dataFailure = error.message();
        return outcome;
    }

    ResultsFiles &results = shared.results;
    const common::ResultsFolder::Result placed =
        results.resultsFolder.place({temporaryFolder, fallbackFolder}, [&](const QString &folder) {
            setPaths(results, folder);
            const QString failure = failureOf(results);
            if (!failure.isEmpty()) {
                results.exportFile.close();
                results.summariesFile.close();
            }
            return failure;
        });
    // Any recorded failure means the temporary folder was refused.
    results.resultsInFallback = !placed.failures.isEmpty();
    // value() gives an empty text where fewer failures were recorded.
    outcome.firstFailure = placed.failures.value(0);
    outcome.retryFailure = placed.failures.value(1);
    switch (placed.outcome) {
    // Another run holds the folder: its folder is reported, and ok stays false.
    case common::ResultsFolder::Outcome::HeldByAnotherRun:
        outcome.runningWithResultsIn = placed.folder;
        return outcome;
    case common::ResultsFolder::Outcome::Failed:
        return outcome;
    case common::ResultsFolder::Outcome::Created:
        break;
    }
    // The reference values are filled only after the results files exist.
    shared.foods.dailyvalues = referenceValues(ReferenceSet::DailyValues);
    shared.foods.eulabelrda = referenceValues(ReferenceSet::EuRda);
    outcome.ok = true;
    return outcome;
}

} // namespace tellarin
